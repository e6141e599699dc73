#!/usr/bin/env bash
# Signs update files for the update server: for each file, writes "<file>.sig" beside it, the
# Ed25519 signature of its whole contents (64 raw bytes). Sign both the package (CADownload.zip,
# RAZDownload.zip) and its description (RAZUpdateTEMP.ini) and upload each with its ".sig".
#
#   scripts/sign-update.sh <private-key.pem> <file>...
#   scripts/sign-update.sh --new-key <private-key.pem>
#
# The private key lives outside the repository, readable by the release manager only. --new-key
# makes one and prints the public key in the form src/common/updatepackage.cpp holds it; programs
# built with another public key refuse every package signed with this one.
set -euo pipefail

usage() {
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

public_key_hex() {
    # The raw key is the last 32 bytes of the DER public key.
    openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | od -An -tx1 | tr -d ' \n'
    echo
}

[ $# -ge 2 ] || usage
if [ "$1" = "--new-key" ]; then
    [ $# -eq 2 ] || usage
    [ -e "$2" ] && { echo "$2 exists already; not overwritten." >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$2")
    echo "Public key (hex):"
    public_key_hex "$2"
    exit 0
fi

key=$1
shift
[ -r "$key" ] || { echo "Cannot read the private key $key" >&2; exit 1; }
for file in "$@"; do
    openssl pkeyutl -sign -rawin -inkey "$key" -in "$file" -out "$file.sig"
    echo "Signed $file -> $file.sig"
done
