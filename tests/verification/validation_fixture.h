#pragma once
// Report files for the missing-information list: helpers that add records with every field the
// list asks for (so that a test takes out only what it wants missing), and the list of a file as
// "where|location|information" texts.

#include <QStringList>

#include "hud_fixture.h"
#include "verification/validationrun.h"

class ValidationFile : public HudFile {
public:
    using HudFile::HudFile;

    // Affiliate records with every tested field; each answers its number.
    int owner(const Fields& fields = {});
    int partner(const Fields& fields = {});
    int company(const Fields& fields = {});
    // A property with every tested field and its own complete owner, general partner and
    // management company; `fields` replace or add property columns.
    int completeProperty(const QString& name, const Fields& fields = {});
    void completeBuilding(int prop, const QString& bin, const Fields& fields = {});
    // A low-income certification with every field its type may ask for.
    CertKey completeCertification(int prop, const QString& bin, const QString& unitID, const QString& date,
                                  const QString& type = QStringLiteral("R"), const Fields& fields = {});
    // A property with one complete building, unit and certification.
    int completeFile(const QString& name);

    validation::ValidationResult run();
    // Every row of the list, and only the problem rows (not the property header rows).
    QStringList rows();
    QStringList problems();

private:
    int affiliate(const QString& table, Fields fields, const Fields& overrides);
};

QString rowText(const validation::Row& row);
