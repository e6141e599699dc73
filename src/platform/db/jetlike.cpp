/*
 * Matches text against a Jet Like pattern in two stages. likeTokens turns the case-folded pattern
 * into LikeTokens, reading each bracket list with readCharacterList. jetLike then walks the folded
 * text and the tokens together, testing single characters with tokenMatches and handling "*"
 * itself by backtracking to the most recent one.
 */
#include "platform/db/jetlike.h"

#include <utility>
#include <vector>

namespace db {

namespace {

struct LikeToken {
    enum class Kind { AnyRun, AnyOne, Digit, OneOf, Literal };
    Kind kind = Kind::Literal;
    QChar literal;
    bool negated = false;
    std::vector<std::pair<char16_t, char16_t>> ranges;  // OneOf: inclusive ranges
};

// AnyRun never consumes a character here; jetLike deals with it before calling.
bool tokenMatches(const LikeToken& token, QChar c) {
    switch (token.kind) {
        case LikeToken::Kind::AnyOne:
            return true;
        case LikeToken::Kind::Digit:
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        case LikeToken::Kind::OneOf: {
            bool inList = false;
            for (const auto& [from, to] : token.ranges) {
                inList = inList || (c.unicode() >= from && c.unicode() <= to);
            }
            // Comparing with negated flips the result for "[!...]", so "[!]", with no ranges,
            // matches any character.
            return inList != token.negated;
        }
        case LikeToken::Kind::Literal:
            return c == token.literal;
        case LikeToken::Kind::AnyRun:
            break;
    }
    return false;
}

// The list of "[...]" starting at `open`; false when the bracket is never closed.
bool readCharacterList(const QString& pattern, qsizetype open, LikeToken& token, qsizetype& next) {
    // The first ']' after the bracket closes the list, so ']' itself can never be a member of a
    // list.
    const qsizetype close = pattern.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0) {
        return false;
    }
    qsizetype at = open + 1;
    token.kind = LikeToken::Kind::OneOf;
    if (at < close && pattern.at(at) == QLatin1Char('!')) {
        token.negated = true;
        ++at;
    }
    while (at < close) {
        const char16_t from = pattern.at(at).unicode();
        // A range needs a character on both sides of '-': in "[a-]" the '-' is the last character
        // before ']', so 'a' and '-' both become single members.
        if (at + 2 < close && pattern.at(at + 1) == QLatin1Char('-')) {
            token.ranges.emplace_back(from, pattern.at(at + 2).unicode());
            at += 3;
        } else {
            token.ranges.emplace_back(from, from);
            ++at;
        }
    }
    next = close + 1;
    return true;
}

std::vector<LikeToken> likeTokens(const QString& pattern) {
    std::vector<LikeToken> tokens;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const QChar c = pattern.at(at);
        LikeToken token;
        qsizetype next = at + 1;
        if (c == QLatin1Char('*')) {
            token.kind = LikeToken::Kind::AnyRun;
        } else if (c == QLatin1Char('?')) {
            token.kind = LikeToken::Kind::AnyOne;
        } else if (c == QLatin1Char('#')) {
            token.kind = LikeToken::Kind::Digit;
        } else if (c == QLatin1Char('[') && readCharacterList(pattern, at, token, next)) {
            if (token.ranges.empty() && !token.negated) {
                at = next;  // "[]" stands for no character at all
                continue;
            }
        } else {
            token.literal = c;
        }
        tokens.push_back(std::move(token));
        at = next;
    }
    return tokens;
}

}  // namespace

bool jetLike(const QString& text, const QString& pattern) {
    const QString folded = text.toCaseFolded();
    // Folding the pattern before tokenising also folds its ranges, so "[A-C]" becomes "[a-c]".
    const std::vector<LikeToken> tokens = likeTokens(pattern.toCaseFolded());
    const std::size_t none = tokens.size() + 1;
    std::size_t p = 0;
    std::size_t lastRun = none;  // the "*" to widen when the rest does not match
    qsizetype t = 0;
    // Text position where the last '*' begins matching; each retry moves it on by one.
    qsizetype runEnd = 0;
    while (t < folded.size()) {
        if (p < tokens.size() && tokens[p].kind == LikeToken::Kind::AnyRun) {
            lastRun = p++;
            runEnd = t;
        } else if (p < tokens.size() && tokenMatches(tokens[p], folded.at(t))) {
            ++p;
            ++t;
        } else if (lastRun != none) {
            // Retry with the last '*' taking one more character. For "abcbd" against "*bd", 'b' is
            // first paired at index 1 and 'c' fails against 'd'. The scan then resumes after the
            // star at t = 2 and matches "bd" at index 3.
            p = lastRun + 1;
            t = ++runEnd;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, so "abc" matches "abc*", and empty text matches only an
    // empty pattern or one made of stars.
    while (p < tokens.size() && tokens[p].kind == LikeToken::Kind::AnyRun) {
        ++p;
    }
    return p == tokens.size();
}

}  // namespace db
