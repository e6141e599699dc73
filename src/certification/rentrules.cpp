/*
 * Builds the texts of the rent section. The two totals add amount boxes through
 * entrytext::amountOrZero, so an empty or non-numeric box adds 0, and entrytext::amountText
 * formats the sum. sourceDescription maps a one-character code through a fixed table of eight
 * texts.
 */
#include "certification/rentrules.h"

#include <array>

#include "common/entrytext.h"

namespace tic {

QString grossRentText(const QString& rent, const QString& utility, const QString& nonOptional) {
    using entrytext::amountOrZero;
    // Utility, rent and non-optional charges are summed as numbers before formatting. For example,
    // rent "500", utility "75.5" and non-optional "" give 575.5, which amountText then formats.
    return entrytext::amountText(amountOrZero(utility) + amountOrZero(rent) + amountOrZero(nonOptional));
}

QString assistanceTotalText(const QString& federal, const QString& nonFederal) {
    // Only when both boxes are empty is the literal answer returned without entrytext. When just
    // one box is empty, it counts 0 in the sum below.
    if (federal.isEmpty() && nonFederal.isEmpty()) {
        return QStringLiteral("0.00");
    }
    return entrytext::amountText(entrytext::amountOrZero(federal) + entrytext::amountOrZero(nonFederal));
}

bool federalAssistanceGiven(const QString& federal) { return entrytext::amountOrZero(federal) != 0.0; }

QString sourceDescription(const QString& code) {
    static const std::array<QString, 8> descriptions{
        QStringLiteral("1-HUD Multi-Family Project-Based Rental Assistance (PBRA)"),
        QStringLiteral("2-Section 8 Moderate Rehabilitation"),
        QStringLiteral("3-Public Housing Operating Subsidy"),
        QStringLiteral("4-HOME Rental Assistance"),
        QStringLiteral("5-HUD Housing Choice Voucher (HCV), tenant-based"),
        QStringLiteral("6-HUD Project-Based Voucher (PBV)"),
        QStringLiteral("7-USDA Section 521 Rental Assistance Program"),
        QStringLiteral("8-Other Federal Rental Assistance"),
    };
    // Empty codes, codes longer than one character and characters outside '1'..'8' all give "".
    // For example, "9", "12" and " 5" each return an empty text.
    if (code.size() != 1 || code.at(0) < u'1' || code.at(0) > u'8') {
        return {};
    }
    // The index is the character minus '1', so "5" picks index 4, the fifth description.
    return descriptions[static_cast<std::size_t>(code.at(0).unicode() - u'1')];
}

}  // namespace tic
