// Where a new report file may go: the name and folder the save dialog returns are checked when
// they are chosen and again on OK, each refusal with its own reason; any name the folder allows
// (with room for the database's own files) is made.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>

#include "common/dbversion.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/newreportfile.h"
#include "setup_fixture.h"

namespace {

bool canWriteInto(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Makes a folder unwritable for this process while it lives, where the system lets a test do so:
// by its permission bits, or, for root (whom they do not stop), by the immutable attribute.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::permissions(folder_, std::filesystem::perms(0555));
        if (canWriteInto(folder_)) {
            setImmutable(true);
        }
    }
    ~UnwritableFolder() {
        setImmutable(false);
        std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool effective() const { return !canWriteInto(folder_); }

private:
    void setImmutable(bool on) {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            (void)::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }

    std::filesystem::path folder_;
};

// A name of `length` characters.
QString nameOf(int length) { return QString(length, QLatin1Char('n')); }

TEST_F(SetupReportTest, ALocationIsRefusedWithItsReasonWhenItIsChosen) {
    const int longest = newreport::longestFileName(reports());
    struct Case {
        const char* name;
        std::filesystem::path chosen;  // what the save dialog returns
        const char* title;
        QString text;
    };
    const Case cases[] = {
        // Typed "Oak/Court": the save dialog turns it into a folder that does not exist.
        {"slash in the name", reports() / "Oak" / "Court.raz", "Invalid Character",
         "The FORWARD SLASH character   /   cannot be part of the file name."},
        {"name too long", reports() / (nameOf(longest - 3) + ".raz").toStdString(), "File Name Too Long",
         QString("is too long for the folder '%1'").arg(text(reports()))},
        {"read-only folder", reports() / "locked" / "Oak.raz", "Folder Is Read-Only",
         QString("cannot be saved in the folder '%1'").arg(text(reports() / "locked"))},
    };
    std::filesystem::create_directory(reports() / "locked");
    UnwritableFolder locked(reports() / "locked");
    for (const char* mode : {"New", "XMLNew"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode) + ": " + c.name);
            if (QString(c.name) == "read-only folder" && !locked.effective()) {
                continue;  // this system gives a test no folder it cannot write into
            }
            auto dialog = openDialog(mode);
            ui->expectSaveFile(text(c.chosen));
            ui->expectMsgBox(ui::vbOK, c.text, c.title);
            dialog->cmdSaveNewFile->click();
            EXPECT_FALSE(dialog->LocationSet);
            EXPECT_EQ(dialog->txtNewDatabase->text(), "");
            if (QString(mode) == "XMLNew") {
                EXPECT_FALSE(dialog->cmdBrowseXML->isEnabled());
            }
        }
    }
    EXPECT_EQ(listing(reports()), "");
}

// A name as long as the folder allows is made: its temporary copy is named within the same limit.
TEST_F(SetupReportTest, ANameAsLongAsTheFolderAllowsIsCreated) {
    const QString name = nameOf(newreport::longestFileName(reports()) - 4);
    auto dialog = openDialog("New");
    ui->expectSaveFile(text(reports() / (name + ".raz").toStdString()));
    dialog->txtPropState->setText("CA");
    dialog->cmdSaveNewFile->click();
    EXPECT_EQ(dialog->txtNewDatabase->toolTip(), name) << "the box shows its tail; the tooltip the whole name";
    EXPECT_EQ(dialog->txtNewFilePath->toolTip(), text(reports()));
    dialog->cmdOkCancel[0]->click();

    const std::filesystem::path created = reports() / (name + ".raz").toStdString();
    ASSERT_TRUE(std::filesystem::exists(created));
    db::Database db = db::Database::open(created);
    EXPECT_EQ(gProbeDBVersion(db), "5.0.0");
    db.execute("UPDATE [DB_FileInfo] SET [isCA_DB] = 0");  // the database's own files fit beside it
    db.close();
    db::Database::compact(created);  // as every start does
    EXPECT_EQ(setting("FileName"), name);
}

// The folder is checked again on OK: it may have gone, or lost its rights, since it was chosen.
TEST_F(SetupReportTest, OkRefusesAFolderThatChangedSinceItWasChosen) {
    const std::filesystem::path later = reports() / "later";
    std::filesystem::create_directory(later);
    auto dialog = openDialog("New");
    dialog->txtPropState->setText("CA");
    ui->expectSaveFile(text(later / "Oak.raz"));
    dialog->cmdSaveNewFile->click();
    ASSERT_TRUE(dialog->LocationSet);
    {
        UnwritableFolder locked(later);
        if (locked.effective()) {
            ui->expectMsgBox(ui::vbOK, "nothing can be written into that folder", "Folder Is Read-Only");
            dialog->cmdOkCancel[0]->click();
            EXPECT_FALSE(gSetupCancelled);
        }
    }
    dialog->txtNewDatabase->setText("Oak");
    std::filesystem::remove(later);
    ui->expectMsgBox(ui::vbOK, QString("the folder '%1': that folder does not exist").arg(text(later)),
                     "Folder Not Found");
    dialog->cmdOkCancel[0]->click();
    EXPECT_FALSE(gSetupCancelled);
    EXPECT_FALSE(dialog->unloaded());
    EXPECT_EQ(setting("FileName"), "");
}

}  // namespace
