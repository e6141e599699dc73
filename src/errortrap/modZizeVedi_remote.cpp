/*
 * Spreads a component's error chain, held raw in the source of level 0, over the record's levels:
 * the level count is read first, readLevel then takes one five-field group off the front of the
 * text per level, and joinLevelsIntoZero folds the names back into level 0.
 */
#include "errortrap/modZizeVedi_remote.h"

#include <climits>

#include "errortrap/modZizeVedi_messages.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/apperror.h"

namespace modZizeVedi {
namespace {

constexpr int RemoteError = 440;

// The leading decimal digits of a text and how many characters they take.
std::pair<std::int64_t, qsizetype> leadingDigits(const QString& text) {
    std::int64_t value = 0;
    qsizetype n = 0;
    while (n < text.size() && text[n].isDigit()) {
        // Clamped at INT_MAX, so an overlong run such as "99999999999" gives 2147483647 instead of
        // overflowing.
        value = std::min<std::int64_t>(value * 10 + text[n].digitValue(), INT_MAX);
        ++n;
    }
    return {value, n};
}

std::int64_t positiveOrZero(const QString& text) {
    const std::int64_t value = leadingDigits(text).first;
    return value > 0 ? value : 0;
}

// Takes one "source!module!procedure!line!number!" group from the front of the chain.
void readLevel(ErrorLevel* level, QString& chain) {
    const QStringList parts = chain.split(QLatin1Char('!'));
    // A field counts only when a '!' follows it: for "a!b" part(1) gives "<unknown>".
    const auto part = [&parts](qsizetype i) { return i + 1 < parts.size() ? parts[i] : QStringLiteral("<unknown>"); };
    if (level) {
        if (parts.size() > 1) level->source = parts[0] + QStringLiteral(" (remote)");
        level->module = part(1);
        level->procedure = part(2);
        level->line = positiveOrZero(parts.value(3));
        level->number = positiveOrZero(parts.value(4));
        level->category = gErrorCategory(gClassifyError(level->number));
        level->description = standardMessage(static_cast<int>(level->number));
        level->helpFile.clear();
        level->helpContext = 0;
    }
    // Drops the five fields just read; fewer than six parts leave nothing to read.
    chain = parts.size() > 5 ? parts.mid(5).join(QLatin1Char('!')) : QString();
}

void joinLevelsIntoZero(State& st) {
    for (int i = st.fsErrLevelCount - 1; i >= 0; --i) {
        ErrorLevel& here = st.fsErr[static_cast<std::size_t>(i)];
        const ErrorLevel& deeper = st.fsErr[static_cast<std::size_t>(i + 1)];
        here.source += QStringLiteral(" << ") + deeper.source;
        here.module += QStringLiteral(" << ") + deeper.module;
        here.procedure += QStringLiteral(" << ") + deeper.procedure;
    }
}

}  // namespace

void readRemoteChain() {
    State& st = state();
    ErrorLevel& zero = st.fsErr[0];
    // For "2x!m!p!5!11!..." announced is 2 and digits is 1.
    const auto [announced, digits] = leadingDigits(zero.source);
    st.fsErrLevelCount = static_cast<int>(std::min<std::int64_t>(announced, MaxLevels));
    zero.description = QStringLiteral("Remote ") + standardMessage(RemoteError);
    zero.category = gErrorCategory(gClassifyError(RemoteError));
    QString chain = zero.source.mid(digits);
    // Counts down, so the first group in the text fills slot N and the last fills slot 1; a call
    // with a null level still consumes its group.
    for (std::int64_t i = announced; i >= 1; --i) {
        if (i > MaxLevels && !chain.contains(QLatin1Char('!'))) {
            i = MaxLevels + 1;  // nothing left to read past: go on with the record's own slots
            continue;
        }
        readLevel(i <= MaxLevels ? &st.fsErr[static_cast<std::size_t>(i)] : nullptr, chain);
    }
    zero.source = st.fsProjectSource + QStringLiteral(" (local)");
    zero.number = RemoteError;
    zero.helpFile.clear();
    zero.helpContext = 0;
    // Each level takes its already-joined deeper level, so with two levels the source of level 0
    // ends as "<project> (local) << <level 1> << <level 2>".
    joinLevelsIntoZero(st);
}

}  // namespace modZizeVedi
