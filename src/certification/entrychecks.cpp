/*
 * Runs a certification's entry checks in a fixed order and returns one CheckOutcome that tells the
 * window whether to save, which message to show and where to put the focus. checkEntries builds a
 * Checks object that holds a copy of the entries and a reference to the context. run then checks
 * the type, the dates, the Hawaii program rule, the head of household, the federal income
 * restriction and whether a later certification exists in the same year, and the first refusal
 * returns at once with accepted false. Past those checks, the scans for missing data only raise
 * hudDataMissing, and warnOrAccept accepts the entries and may ask the HUD warning, whose answer
 * takeHUDWarningAnswer applies afterwards.
 */
#include "certification/entrychecks.h"

#include "certification/eventsave.h"
#include "certification/hudevent.h"
#include "certification/ticlist.h"
#include "common/global_dates.h"
#include "platform/ui.h"

namespace tic {

namespace {

// Every refusal's message box shows a single OK button with the exclamation icon.
constexpr int kWarning = ui::vbOKOnly | ui::vbExclamation;
// Dates before these limits are refused as too early; the move-in date gets the older limit only
// outside caMode (see checkDates).
const QDate kEarliestCertification(1980, 1, 1);
const QDate kEarliestMoveInRAZ(1880, 1, 1);

// Certification types, in both long and short spellings, whose tax-credit data is scanned for gaps
// in run; the type text must match an entry exactly, letter case included.
const QStringList kLIHTCTypes{QStringLiteral("Move In"),
                              QStringLiteral("Transfer In"),
                              QStringLiteral("Initial"),
                              QStringLiteral("MI"),
                              QStringLiteral("TI"),
                              QStringLiteral("IC"),
                              QStringLiteral("Recertification"),
                              QStringLiteral("THIF"),
                              QStringLiteral("Interim"),
                              QStringLiteral("R"),
                              QStringLiteral("SELF"),
                              QStringLiteral("IR")};
// The subset of those types whose rent, student and program entries are scanned as well; Interim,
// THIF, SELF and IR are left out of it.
const QStringList kRentTypes{
    QStringLiteral("Recertification"), QStringLiteral("R"),  QStringLiteral("Transfer In"), QStringLiteral("TI"),
    QStringLiteral("Initial"),         QStringLiteral("IC"), QStringLiteral("Move In"),     QStringLiteral("MI")};

// The checks as they run: each refusal ends them.
class Checks {
public:
    // The entries are copied into the outcome, so the checks rewrite that copy (dates, federal
    // restriction) and the caller's entries stay as they were; the context is held by reference
    // and must outlive the Checks.
    Checks(db::Database& db, const CertificationEntries& entries, const CheckContext& context) : db_(db), c_(context) {
        o_.entries = entries;
        o_.memberLacksHudData = context.memberLacksHudData;
    }

    CheckOutcome run();

private:
    // Every check reads and writes the outcome's copy of the entries through this.
    CertificationEntries& e() { return o_.entries; }
    // Marks the outcome refused with a warning and a focus target, and tab -1 brings no page
    // forward. run returns the result directly, while the bool checks call this only for its
    // effect and then return false.
    CheckOutcome refuse(const QString& text, const QString& title, CheckFocus focus, int tab = -1) {
        o_.accepted = false;
        o_.message = Message{title, text, kWarning};
        o_.focus = focus;
        o_.tab = tab;
        return o_;
    }
    bool checkDates();
    bool checkDate(QString& text, const QDate& earliest, const QString& invalid, const QString& early,
                   CheckFocus focus);
    bool hawaiiProgramRule();
    bool laterCertificationInYear();
    void findMissingFields();
    void findMissingRentStudentPrograms();
    // Can only raise the flag: once any scanned field is missing, later calls cannot clear it, so
    // run clears it directly where it must.
    void missing(bool isMissing) { o_.hudDataMissing = o_.hudDataMissing || isMissing; }
    CheckOutcome warnOrAccept();

    db::Database& db_;
    const CheckContext& c_;
    CheckOutcome o_;
    // Set by checkDates once the effective date passes; laterCertificationInYear and warnOrAccept
    // read its year, so they must run only after checkDates returned true.
    QDate effective_;
};

// On success `text` is rewritten in the shown form, which is why the outcome carries normalised
// dates; both refusals use the same title and differ only in their text.
bool Checks::checkDate(QString& text, const QDate& earliest, const QString& invalid, const QString& early,
                       CheckFocus focus) {
    const std::optional<QDate> day = parseTypedDate(text);
    if (!day) {
        refuse(invalid, QStringLiteral("Invalid Entry"), focus);
        return false;
    }
    if (*day < earliest) {
        refuse(early, QStringLiteral("Invalid Entry"), focus);
        return false;
    }
    text = shownDate(*day);
    return true;
}

// The effective date is required, while the move-in and LIHTC certification dates are checked only
// when filled in, and the LIHTC date only for a self-certification type.
bool Checks::checkDates() {
    if (e().eventDate.isEmpty()) {
        refuse(QStringLiteral("Please enter an 'EFFECTIVE DATE'."), QStringLiteral("Missing Information"),
               CheckFocus::EventDate);
        return false;
    }
    if (!checkDate(e().eventDate, kEarliestCertification, QStringLiteral("Please enter a valid 'EFFECTIVE DATE'"),
                   QStringLiteral("Please enter a valid 'EFFECTIVE DATE' (after 1980)."), CheckFocus::EventDate)) {
        return false;
    }
    // The dereference relies on parseTypedDate accepting the text that checkDate just wrote into
    // eventDate.
    effective_ = *parseTypedDate(e().eventDate);
    // In caMode the move-in date must fall on or after 1980-01-01, like the effective date;
    // otherwise any date from 1880-01-01 on passes.
    if (!e().moveInDate.isEmpty() &&
        !checkDate(e().moveInDate, c_.caMode ? kEarliestCertification : kEarliestMoveInRAZ,
                   QStringLiteral("Please enter a valid 'MOVE-IN DATE'"),
                   QStringLiteral("Please enter a valid 'MOVE-IN DATE'."), CheckFocus::MoveInDate)) {
        return false;
    }
    // Both self-certification types keep this date, so both have it checked.
    if (isSelfCertificationType(e().typeText) && !e().lihtcCertDate.isEmpty() &&
        !checkDate(e().lihtcCertDate, kEarliestCertification,
                   QStringLiteral("Please enter a valid 'EFFECTIVE DATE of INCOME CERTIFICATION'"),
                   QStringLiteral("Please enter a valid 'EFFECTIVE DATE of INCOME CERTIFICATION' (after 1980)."),
                   CheckFocus::LihtcCertDate)) {
        return false;
    }
    return true;
}

// A property designated BOND and/or RHRF only must name its program: "c. Tax Exempt" with its
// income status, or "e. Other Programs".
bool Checks::hawaiiProgramRule() {
    // A blank line between the message's paragraphs.
    const QString blank = QStringLiteral("\r\n\r\n");
    const QString programs = QStringLiteral(
                                 "Consequently, (BOND) c. Tax Exempt and\\or (RHRF) e. Other Programs must set in "
                                 "section: Part III. Program Type. ") +
                             blank;
    // By the messages, slot 2 is c. Tax Exempt and slot 4 is e. Other Programs; if neither is
    // checked the entry is refused and page 2 is brought forward.
    if (!e().otherProgram[2] && !e().otherProgram[4]) {
        refuse(QStringLiteral("The current Hawaiian property is set in the Property form as either a BOND and\\or "
                              "Rental Housing Revolving Fund (RHRF) only property.") +
                   blank + programs,
               QStringLiteral("Missing Entry"), CheckFocus::None, 2);
        return false;
    }
    // Tax Exempt checked while its income status is still kNone is refused as well, also on page
    // 2.
    if (e().otherProgram[2] && e().taxExempt == kNone) {
        refuse(
            QStringLiteral("The current Hawaiian property is set in the Property form as either a BOND and\\or Rural "
                           "Housing Trust Fund (RHRF) only property.") +
                blank + programs +
                QStringLiteral("c. Tax Exempt has been checked but the Income Status (% of AMGI) has not been set.") +
                blank,
            QStringLiteral("Missing Entry"), CheckFocus::None, 2);
        return false;
    }
    return true;
}

// A later active certification of the same calendar year is the unit's HUD event, not this one.
bool Checks::laterCertificationInYear() {
    // An invalid latest date counts as no later certification. Equal dates are not later, so a
    // certification dated on the year's latest active date is still checked.
    const QDate latest = latestActiveInYear(db_, c_.unit, effective_.year());
    return latest.isValid() && effective_ < latest;
}

// Self-certifications are judged only on their certification date and household size. Every other
// type is judged on income limit, total income and federal restriction, and the move-in income and
// size are added unless the type text is exactly "Move In" or "Initial".
void Checks::findMissingFields() {
    if (isSelfCertificationType(e().typeText)) {
        missing(e().lihtcCertDate.isEmpty());
        missing(e().hholdSizeAtCert.isEmpty());
        return;
    }
    // The federal restriction may already be "99", set by run, and then counts as present.
    for (const QString* field : {&e().incomeLimit, &e().totalIncome, &e().federalIncomeDesignation}) {
        missing(field->isEmpty());
    }
    // A move-in's qualification figures are the household's figures now: the save writes them, and
    // the form says they are not required.
    if (e().typeText != QLatin1String("Move In") && e().typeText != QLatin1String("Initial")) {
        missing(e().incomeAtMoveIn.isEmpty());
        missing(e().hhSizeAtMoveIn.isEmpty());
    }
}

// Each of these eight rent figures must be filled in; a typed zero counts as filled.
void Checks::findMissingRentStudentPrograms() {
    for (const QString* field : {&e().rent, &e().utility, &e().nonOptional, &e().grossRent, &e().rentLimit,
                                 &e().fedRentAssist, &e().otherNonFedRentAssist, &e().rentTotalAssistance}) {
        missing(field->isEmpty());
    }
    const QString& amount = e().fedRentAssist;
    const QString& source = e().sourceDescription;
    // A federal rent assistance amount other than zero needs a source. In caMode only "0.00"
    // counts as zero and any source text will do; otherwise "0" is zero too and a source of "0"
    // counts as none. Example: amount "5" with source "0" is missing only outside caMode.
    if (c_.caMode) {
        missing(!amount.isEmpty() && amount != QLatin1String("0.00") && source.isEmpty());
    } else {
        missing(!amount.isEmpty() && amount != QLatin1String("0.00") && amount != QLatin1String("0") &&
                (source.isEmpty() || source == QLatin1String("0")));
    }
    // Student status must be answered, and the answer 0 also needs a use code; each checked
    // program in slots 1 to 3 needs its own answer.
    missing(e().student == kNone);
    missing(e().student == 0 && e().studentUseCode.isEmpty());
    missing(e().otherProgram[1] && e().home == kNone);
    missing(e().otherProgram[2] && e().taxExempt == kNone);
    missing(e().otherProgram[3] && e().ahdp == kNone);
}

// The HUD warning is asked only when all four hold: the effective year equals the reporting year,
// data is missing on the certification or on a member, the warning is switched on, and
// otherProgram[0] is checked. Accepted is set in every case, and takeHUDWarningAnswer can withdraw
// it.
CheckOutcome Checks::warnOrAccept() {
    const bool reportingYear = effective_.year() == c_.reportingYear;
    if (reportingYear && (o_.hudDataMissing || o_.memberLacksHudData) && c_.hudWarningOn && e().otherProgram[0]) {
        o_.askHUDWarning = true;
    }
    // Without a question the entries stand as they are.
    o_.accepted = true;
    return o_;
}

CheckOutcome Checks::run() {
    if (e().typeText.isEmpty()) {
        return refuse(QStringLiteral("Please enter a 'CERTIFICATION TYPE'."), QStringLiteral("Missing Information"),
                      CheckFocus::EventType);
    }
    if (!checkDates()) {
        return o_;
    }
    // A Hawaii BOND/RHRF-only property outside caMode skips every later check; both missing flags
    // are cleared before warnOrAccept runs, so the HUD warning is never asked for it.
    const bool hawaiiRule = !c_.caMode && c_.hawaiiBondRHTF;
    if (hawaiiRule) {
        const bool ruleMet = hawaiiProgramRule();
        // Nothing is missing for such a property.
        o_.hudDataMissing = false;
        o_.memberLacksHudData = false;
        return ruleMet ? warnOrAccept() : o_;
    }
    // With no member rows the entry is refused, page 0 is brought forward, and the window is told
    // to open the entry for the head of household.
    if (e().memberRows == 0) {
        refuse(QStringLiteral("A 'HEAD OF HOUSEHOLD' must entered."), QStringLiteral("Missing Information"),
               CheckFocus::None, 0);
        o_.enterHeadOfHousehold = true;
        return o_;
    }
    // unitType 0 is treated as tax-credit status. For it, with a type that is not leaving, a
    // visible but empty federal restriction is refused on page 1; in every other case the
    // restriction is forced to "99", even when filled in.
    const bool taxCreditStatus = e().unitType == 0;
    if (taxCreditStatus && !isLeavingType(e().typeText)) {
        if (e().federalIncomeDesignationVisible && e().federalIncomeDesignation.isEmpty()) {
            return refuse(QStringLiteral("Please enter a 'FEDERAL INCOME RESTRICTION'."),
                          QStringLiteral("Missing Information"), CheckFocus::FederalIncomeDesignation, 1);
        }
    } else {
        e().federalIncomeDesignation = QStringLiteral("99");
    }
    // When a later active certification exists in the same year, this one is accepted without the
    // missing-data scan and without the HUD warning.
    if (laterCertificationInYear()) {
        o_.accepted = true;
        return o_;
    }
    // Outside caMode, tax-credit status alone also counts as tax credit; in caMode only
    // otherProgram[0] does. Example: unitType 0 with otherProgram[0] unchecked is scanned only
    // outside caMode.
    const bool taxCredit = c_.caMode ? e().otherProgram[0] : e().otherProgram[0] || taxCreditStatus;
    if (kLIHTCTypes.contains(e().typeText) && taxCredit) {
        if (isSelfCertificationType(e().typeText) && !e().lihtcCertDate.isEmpty() &&
            !parseTypedDate(e().lihtcCertDate)) {
            return refuse(QStringLiteral("Invalid LIHTC INCOME CERTIFICATION DATE"), QStringLiteral("Invalid Entry"),
                          CheckFocus::LihtcCertDate);
        }
        findMissingFields();
        if (kRentTypes.contains(e().typeText)) {
            findMissingRentStudentPrograms();
        }
    }
    // A leaving type clears the certification's missing flag, and outside caMode the member flag
    // as well, so outside caMode no HUD warning is asked for it.
    if (isLeavingType(e().typeText)) {
        o_.hudDataMissing = false;
        if (!c_.caMode) {
            o_.memberLacksHudData = false;
        }
    }
    return warnOrAccept();
}

}  // namespace

// Each call builds a fresh Checks, so no state carries over from one call to the next.
CheckOutcome checkEntries(db::Database& db, const CertificationEntries& entries, const CheckContext& context) {
    return Checks(db, entries, context).run();
}

// Only an outcome that asked the warning changes. "No" withdraws acceptance and clears
// hudDataMissing, and any other answer leaves the outcome accepted.
void takeHUDWarningAnswer(CheckOutcome& outcome, const QString& answer) {
    if (!outcome.askHUDWarning) {
        return;
    }
    if (answer == QLatin1String("No")) {
        outcome.accepted = false;
        outcome.hudDataMissing = false;
    }
}

}  // namespace tic
