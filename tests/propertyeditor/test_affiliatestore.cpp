// Affiliate rows and the properties' links to them.
#include "editor_fixture.h"
#include "propertyeditor/affiliatestore.h"

using affiliates::Kind;

// deleteAffiliate removes the row and clears the matching link column on every property that names
// it. Other link columns and the copied names are left alone.
TEST_F(PropertyEditorTest, DeletingAnAffiliateUnlinksEveryPropertyInTheSameTransaction) {
    const int keep = owner(QStringLiteral("Keep LLC"));
    const int gone = owner(QStringLiteral("Gone LLC"));
    const int gp = generalPartner(QStringLiteral("Partner LP"));
    const int a = property(QStringLiteral("Alder"));
    const int b = property(QStringLiteral("Birch"));
    const int c = property(QStringLiteral("Cedar"));
    // Properties a and b link the owner that will be deleted and also a general partner. Property
    // c links the other owner.
    execute(QStringLiteral("UPDATE [Property] SET [PropOwnerNumber] = ?, [PropOwnerName] = 'Gone LLC', "
                           "[PropGpNumber] = ? WHERE [PropNumber] IN (?, ?)"),
            {gone, gp, a, b});
    execute(QStringLiteral("UPDATE [Property] SET [PropOwnerNumber] = ? WHERE [PropNumber] = ?"), {keep, c});
    db::Database db = db::Database::open(file);
    // linkedPropertyNames answers the names of the linking properties. This case expects them in
    // the order shown.
    EXPECT_EQ(affiliates::linkedPropertyNames(db, Kind::Owner, gone), QStringList({"Alder", "Birch"}));

    affiliates::deleteAffiliate(db, Kind::Owner, gone);

    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners] WHERE [PropOwnerNumber] = ?", {gone}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 1);
    // The two unlinked properties get Null, not zero, in PropOwnerNumber.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropOwnerNumber] IS NULL"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropGpNumber] = ?", {gp}), 2) << "other links stay";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropOwnerName] = 'Gone LLC'"), 2) << "the name copies stay";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropOwnerNumber] = ?", {keep}), 1);
}

// When the row's DELETE fails, the unlinking done by the same call is rolled back too. The failure
// reaches the caller as AppError.
TEST_F(PropertyEditorTest, ADeletionThatFailsLeavesTheLinksAndTheRow) {
    const int gone = managementCompany(QStringLiteral("Gone Mgmt"));
    const int a = property(QStringLiteral("Alder"));
    execute(QStringLiteral("UPDATE [Property] SET [PropMngmntNumber] = ? WHERE [PropNumber] = ?"), {gone, a});
    // The trigger makes any DELETE on MngmntCompany abort, so deleteAffiliate fails at the row
    // itself.
    execute(
        QStringLiteral("CREATE TRIGGER [KeepCompanies] BEFORE DELETE ON [MngmntCompany] "
                       "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    db::Database db = db::Database::open(file);
    EXPECT_THROW(affiliates::deleteAffiliate(db, Kind::MngmntComp, gone), AppError);
    // The link is still in place, which shows the unlink and the delete ran in one transaction.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropMngmntNumber] = ?", {gone}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [MngmntCompany]"), 1);
}

// affiliateNameTaken compares names case-insensitively against every row of the kind's table
// except the key given.
TEST_F(PropertyEditorTest, AnAffiliateNameIsTakenByAnotherRowWhateverItsLetterCase) {
    const int oak = owner(QStringLiteral("Oak Holdings"));
    owner(QStringLiteral("Elm Holdings"));
    db::Database db = db::Database::open(file);
    // A key of zero excludes no row, which is how an add checks for a duplicate.
    EXPECT_TRUE(affiliates::affiliateNameTaken(db, Kind::Owner, QStringLiteral("OAK holdings"), 0));
    EXPECT_FALSE(affiliates::affiliateNameTaken(db, Kind::Owner, QStringLiteral("OAK HOLDINGS"), oak))
        << "a change of letter case is no duplicate of the row itself";
    // Excluding one key does not hide the other rows, so the second owner's name is still taken.
    EXPECT_TRUE(affiliates::affiliateNameTaken(db, Kind::Owner, QStringLiteral("elm holdings"), oak));
    // Each kind has its own table, so an owner's name is free for a general partner.
    EXPECT_FALSE(affiliates::affiliateNameTaken(db, Kind::GenPartner, QStringLiteral("Oak Holdings"), 0));
}

// saveAffiliate inserts a record that carries no key and returns the new key. It stamps
// RecordSource and sets RecordDate from the date passed in. Saving the loaded record again updates
// that row and returns the same key.
TEST_F(PropertyEditorTest, AnAffiliateRecordIsAddedAndUpdatedWithItsStamps) {
    db::Database db = db::Database::open(file);
    affiliates::AffiliateRecord record;
    record.fields[QStringLiteral("PropGeneralPartner")] = QStringLiteral("Partner LP");
    record.fields[QStringLiteral("PropGPCity")] = QStringLiteral("Dallas");
    const int key = affiliates::saveAffiliate(db, Kind::GenPartner, record, QDate(2025, 2, 3));
    ASSERT_GT(key, 0);
    std::optional<affiliates::AffiliateRecord> loaded = affiliates::loadAffiliate(db, Kind::GenPartner, key);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->fields["RecordSource"].toString(), "Original");
    EXPECT_EQ(loaded->fields["RecordDate"].toString(), "2025-02-03");
    loaded->fields[QStringLiteral("PropGPCity")] = QStringLiteral("Plano");
    // The loaded record carries its key, so this save updates the row instead of inserting.
    EXPECT_EQ(affiliates::saveAffiliate(db, Kind::GenPartner, *loaded, QDate(2025, 2, 4)), key);
    EXPECT_EQ(value("SELECT [PropGPCity] FROM [GeneralPartners] WHERE [PropGpNumber] = ?", {key}).toString(), "Plano");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GeneralPartners]"), 1);
    // A key with no row yields an empty optional, not a record.
    EXPECT_FALSE(affiliates::loadAffiliate(db, Kind::GenPartner, key + 1));
}
