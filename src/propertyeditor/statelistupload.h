#pragma once
// Puts the state property list of the edition (the list the state property list window shows)
// onto the maker's server, into "/!_PropsUpdate" under its own file name, with the account of
// the state lists. Tells the outcome in message boxes: "Success", or the FTP client's error text.

namespace statelistupload {

inline constexpr const char* kRemoteFolder = "/!_PropsUpdate";

void sendList(bool caMode);

}  // namespace statelistupload
