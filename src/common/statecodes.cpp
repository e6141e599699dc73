/*
 * Keeps the accepted state codes in one function-local list, built on the first call and returned
 * by reference to every caller.
 */
#include "common/statecodes.h"

const QStringList& veltraneStateCodes()
{
    static const QStringList codes{
        "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DL", "DE", "FL", "GA", "HI", "IA", "ID", "IL", "IN", "KS", "KY",
        "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH",
        "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY", "VI", "PR", "DC",
    };
    return codes;
}
