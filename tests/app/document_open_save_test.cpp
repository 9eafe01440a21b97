/*
 * Runs the whole program against real files in a temporary directory and checks opening, saving,
 * closing and dropping documents. Commands go through the main frame as a user's would, while a
 * ModalResponder holds prepared answers for the dialogs and message boxes and records what was
 * asked, so answers must be queued before the call that needs them. Two things are followed
 * throughout: the bytes on disk, and the lock that ties an open document to its file. The lock
 * moves with the document on Save As, is kept when an open or save is refused, and is given up on
 * New or an agreed close. One test starts this same executable again as a second process to hold a
 * lock from outside.
 */
#include "app/corvane_app.h"
#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "image/img_type_dialog.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/recent_file_list.h"
#include "platform/standard_ids.h"
#include "res/string_table.h"
#include "tests/app/app_fixture.h"
#include "tests/app/document_file_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/small_disk.h"
#include "platform/status_bar.h"
#include "view/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <random>

namespace {

const QString kAlreadyOpen = QString::fromUtf8(u8"このファイルは既に開いています。");

// A file that cannot be opened gives an empty array, so a comparison with expected contents fails
// plainly instead of stopping the run.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Texts(const ModalResponder& modal)
{
    QStringList texts;
    for (const MessageBoxRequest& request : modal.MessageBoxes()) texts << request.text;
    return texts;
}

// Chooses the path in the save-as dialog with the background image stored as BMP, and notes the
// name the dialog proposed.
DialogResponder ChooseInSaveAs(const QString& path, QString* proposed = nullptr)
{
    // The path is captured by value because the responder runs later, inside the command. The
    // proposed name goes through a pointer, so the caller's string must live until the dialog has
    // been answered.
    return [path, proposed](QDialog& dialog) {
        // The cast is to a reference, so a dialog of another type throws instead of being answered
        // by mistake.
        auto& saveAs = dynamic_cast<CImgTypeDialog&>(dialog);
        // Read before selectFile below replaces the dialog's own proposal.
        if (proposed) *proposed = QFileInfo(saveAs.selectedFiles().value(0)).fileName();
        saveAs.FormatCombo().setCurrentIndex(0);
        saveAs.selectFile(path);
        return int(IDOK);
    };
}

class DocumentOpenSave : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // The printer and paper are set before StartApp, so the program's first document starts
        // with A4 portrait whatever printers the machine has.
        CurrentPrinter& printer = CurrentPrinter::Instance();
        printer.SetPrinterName(QStringLiteral("FormPrinter"));
        printer.SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait);
        m_app = StartApp();
        ASSERT_NE(m_app->GetDocument(), nullptr);
    }

    QString FilePath(const QString& name) const { return m_files.filePath(name); }
    // Returns the full path so that it can be passed straight to an open call. The file is closed
    // when the local QFile goes out of scope, before the caller uses it.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(FilePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    CCorvaneDoc& doc() const { return *m_app->GetDocument(); }
    // The result tells whether the command was available and handled, not whether it succeeded:
    // Save on an unmodified document gives false, but a Save that fails on a read-only file gives
    // true.
    bool Command(unsigned id) const { return m_app->GetMainFrame()->OnCommand(id); }
    // Whether another document could take the lock of the path now.
    static bool IsLockFree(const QString& path) { return CCorvaneApp::LockDocumentFile(path) != nullptr; }

    // Declared before m_app so that it is destroyed after it: the program lets go of its documents
    // while the directory still exists.
    QTemporaryDir m_files;
    std::unique_ptr<CCorvaneApp> m_app;
};

TEST_F(DocumentOpenSave, OpensAFileAndSavesItInPlaceAndUnderANewNameByteForByte)
{
    const QByteArray bytes = BackgroundImageFile().Bytes();
    const QString first = WriteFile(QStringLiteral("first.cv3"), bytes);
    // The program has one document object and reuses it, so a successful open returns the same
    // pointer that doc() gives; a refused open returns null.
    ASSERT_EQ(m_app->OpenDocumentFile(first), &doc());
    EXPECT_EQ(doc().GetPathName(), first);
    EXPECT_EQ(doc().GetTitle(), QStringLiteral("first.cv3"));
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], first);
    EXPECT_TRUE(doc().HasImage());
    EXPECT_FALSE(doc().IsModified());
    EXPECT_TRUE(doc().HoldsDocumentLock());

    // Save is there only for a modified document.
    EXPECT_FALSE(Command(ID_FILE_SAVE));
    doc().SetModifiedFlag();
    // With the file gone, matching bytes afterwards can come only from this save.
    QFile::remove(first);
    EXPECT_TRUE(Command(ID_FILE_SAVE));
    // Bytes are compared as hex so that a mismatch prints readably.
    EXPECT_EQ(ReadBytes(first).toHex(), bytes.toHex());
    EXPECT_FALSE(doc().IsModified());

    const QString second = FilePath(QStringLiteral("second.cv3"));
    ModalResponder modal;
    QString proposed;
    modal.AnswerDialog(ChooseInSaveAs(second, &proposed));
    EXPECT_TRUE(Command(ID_FILE_SAVE_AS));
    EXPECT_EQ(proposed, QStringLiteral("first.cv3"));
    EXPECT_EQ(ReadBytes(second).toHex(), bytes.toHex());
    EXPECT_EQ(doc().GetPathName(), second);
    EXPECT_EQ(doc().GetTitle(), QStringLiteral("second.cv3"));
    EXPECT_EQ(RememberedDialogFolders().table.folder, m_files.path() + QLatin1Char('/'));
    // The lock went with the document to its new file.
    EXPECT_TRUE(IsLockFree(first));
    // Trying a held lock shows the already-open message, even from the process that holds it, so
    // an answer is queued before each check that expects the lock to be taken.
    modal.AnswerMessageBox(IDOK);
    EXPECT_FALSE(IsLockFree(second));
    EXPECT_EQ(Texts(modal), QStringList{kAlreadyOpen});

    // Opening the document's own file again reads nothing.
    doc().SetModifiedFlag();
    // The detour through "/./" shows that paths are compared after being resolved. The modified
    // flag is the witness: reading the file again would have cleared it.
    EXPECT_EQ(m_app->OpenDocumentFile(m_files.path() + QStringLiteral("/./second.cv3")), &doc());
    EXPECT_TRUE(doc().IsModified());
}

TEST_F(DocumentOpenSave, SaveAsToANameWithoutADocumentExtensionFreesTheOldFile)
{
    const QString first = WriteFile(QStringLiteral("first.cv3"), BackgroundImageFile().Bytes());
    ASSERT_EQ(m_app->OpenDocumentFile(first), &doc());
    ModalResponder modal;
    // The copy is written and becomes the document's path, but "bak" is not a document extension,
    // so no lock is taken for it and the old one is still released.
    const QString copy = FilePath(QStringLiteral("copy.bak"));
    modal.AnswerDialog(ChooseInSaveAs(copy));
    EXPECT_TRUE(Command(ID_FILE_SAVE_AS));
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(doc().GetPathName(), copy);
    EXPECT_FALSE(doc().HoldsDocumentLock());
    EXPECT_TRUE(IsLockFree(first));
}

TEST_F(DocumentOpenSave, ADamagedFileIsRefusedAndTheOpenDocumentKeepsItsContentsAndItsLock)
{
    const QByteArray bytes = BackgroundImageFile().Bytes();
    const QString good = WriteFile(QStringLiteral("good.cv3"), bytes);
    // Cutting three bytes off the end lets most of the file read well before it fails, so the
    // refusal comes after loading has begun.
    const QString damaged = WriteFile(QStringLiteral("damaged.cv3"), bytes.left(bytes.size() - 3));
    ASSERT_EQ(m_app->OpenDocumentFile(good), &doc());

    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_app->OpenDocumentFile(damaged), nullptr);
    EXPECT_EQ(Texts(modal), QStringList{res::LoadString(61668)});
    EXPECT_EQ(doc().GetPathName(), good);
    EXPECT_EQ(doc().GetTitle(), QStringLiteral("good.cv3"));
    // The 2 by 1 picture belongs to the good file, so the failed load did not replace the
    // contents.
    EXPECT_EQ(doc().GetImageSize(), CSize(2, 1));
    // The lock taken for the damaged file was given back when the open failed.
    EXPECT_TRUE(IsLockFree(damaged));
    modal.AnswerMessageBox(IDOK);
    EXPECT_FALSE(IsLockFree(good));
}

TEST_F(DocumentOpenSave, ABackgroundThatCannotBeDecodedRefusesTheFileWithOneMessage)
{
    // The picture decodes while the rest is read: it is refused whether that rest is whole or not.
    const QString good = WriteFile(QStringLiteral("good.cv3"), BackgroundImageFile().Bytes());
    ASSERT_EQ(m_app->OpenDocumentFile(good), &doc());
    CurrentLayoutFile undecodable;
    undecodable.image = Hex("01000000" "01000000" "08000000" "0123456789abcdef");  // has image, JPEG, 8 bytes
    const QByteArray whole = undecodable.Bytes();
    // The whole file has just the picture at fault, while the cut one has two faults. Both must
    // end in a single message, not one for each fault.
    for (const QByteArray& bytes : {whole, whole.left(whole.size() - 3)}) {
        const QString path = WriteFile(QStringLiteral("undecodable.cv3"), bytes);
        ModalResponder modal;
        modal.AnswerMessageBox(IDOK);
        EXPECT_EQ(m_app->OpenDocumentFile(path), nullptr);
        EXPECT_EQ(Texts(modal), QStringList{res::LoadString(61668)});
        EXPECT_EQ(doc().GetPathName(), good);
        EXPECT_EQ(doc().GetImageSize(), CSize(2, 1));
    }
}

TEST_F(DocumentOpenSave, ASecondDocumentCannotOpenAFileWhoseLockIsHeld)
{
    const QString path = WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes());
    ASSERT_EQ(m_app->OpenDocumentFile(path), &doc());

    // A second document in the same process, opened directly and not through the program, so the
    // lock has to keep documents apart even within one instance.
    CCorvaneDoc other;
    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    modal.AnswerMessageBox(IDOK);
    EXPECT_FALSE(other.OnOpenDocument(path));
    // The lock is named from the canonical path, whatever way the path is spelt.
    EXPECT_FALSE(other.OnOpenDocument(m_files.path() + QStringLiteral("/../") + QFileInfo(m_files.path()).fileName() +
                                      QStringLiteral("/form.cv3")));
    EXPECT_EQ(Texts(modal), QStringList({kAlreadyOpen, kAlreadyOpen}));
    // The refused document neither loaded anything nor holds a lock.
    EXPECT_FALSE(other.HasImage());
    EXPECT_FALSE(other.HoldsDocumentLock());

    // A new document gives the file up.
    EXPECT_TRUE(Command(ID_FILE_NEW));
    EXPECT_FALSE(doc().HasImage());
    EXPECT_TRUE(doc().GetPathName().isEmpty());
    EXPECT_EQ(doc().GetTitle(), QString::fromUtf8(u8"無題"));
    EXPECT_FALSE(doc().HoldsDocumentLock());
    EXPECT_TRUE(other.OnOpenDocument(path));
    EXPECT_TRUE(other.HasImage());

    // Only document files get a lock, so nothing else opens.
    const QString text = WriteFile(QStringLiteral("form.txt"), BackgroundImageFile().Bytes());
    // The bytes are the same ones that open as form.cv3, so the extension alone decides.
    EXPECT_FALSE(doc().OnOpenDocument(text));
}

TEST_F(DocumentOpenSave, ASaveOverAReadOnlyFileFailsWithOneMessageAndLeavesTheFileAsItWas)
{
    const QByteArray bytes = BackgroundImageFile().Bytes();
    const QString path = WriteFile(QStringLiteral("form.cv3"), bytes);
    ASSERT_EQ(m_app->OpenDocumentFile(path), &doc());
    // The guide makes the document differ from the file; without it, a save that got through would
    // write the same bytes and go unnoticed.
    doc().AddGuide(12.0, 1);
    doc().SetModifiedFlag();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    EXPECT_TRUE(Command(ID_FILE_SAVE));
    EXPECT_EQ(Texts(modal), QStringList{res::LoadString(61667)});
    EXPECT_EQ(modal.MessageBoxes()[0].type, unsigned(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(ReadBytes(path).toHex(), bytes.toHex());
    // The flag must survive a failed save, or the edits could later be dropped without a question.
    EXPECT_TRUE(doc().IsModified());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// One older file: its name, its version as a counted string, and the string ids of the messages
// shown on opening, in order.
struct OlderFileCase {
    const char* name;
    QByteArray version;
    std::vector<unsigned> messages;
};

TEST_F(DocumentOpenSave, OlderFilesAreSavedOnlyUnderANewNameWithTheCurrentExtension)
{
    // Message 62043 goes with version 2.04 and 62078 with the cw2 extension. A file with both gets
    // both, the extension's first.
    const std::vector<OlderFileCase> cases = {
        {"form.cv2", Counted("2.040000"), {62043}},
        {"form.cw2", Counted("3.000000"), {62078}},
        {"form.cw2", Counted("2.040000"), {62078, 62043}},
    };
    for (const OlderFileCase& c : cases) {
        // The first byte of a counted string is its length, so mid(1) leaves the readable version
        // for the trace.
        SCOPED_TRACE(c.name + std::string(" ") + c.version.mid(1).toStdString());
        CurrentLayoutFile file = BackgroundImageFile();
        file.version = c.version;
        const QString old = WriteFile(QLatin1String(c.name), file.Bytes());
        const QString saved = FilePath(QStringLiteral("form.cv3"));
        // Each round saves to the same name, so the file from the round before is removed and
        // cannot pass for this one's result.
        QFile::remove(saved);
        ModalResponder modal;
        QStringList expected;
        for (unsigned id : c.messages) {
            modal.AnswerMessageBox(IDOK);
            expected << res::LoadString(id);
        }
        ASSERT_EQ(m_app->OpenDocumentFile(old), &doc());
        EXPECT_EQ(Texts(modal), expected);
        // Save is unavailable for an unmodified document, and opening an older file does not count
        // as a change here.
        doc().SetModifiedFlag();

        // Save turns into Save As; cancelling it writes nothing and says nothing.
        modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
        EXPECT_TRUE(Command(ID_FILE_SAVE));
        EXPECT_TRUE(doc().IsModified());
        EXPECT_EQ(modal.MessageBoxes().size(), c.messages.size());

        QString proposed;
        modal.AnswerDialog(ChooseInSaveAs(saved, &proposed));
        EXPECT_TRUE(Command(ID_FILE_SAVE));
        EXPECT_EQ(proposed, QStringLiteral("form.cv3"));
        // The saved file equals one built in the current layout, so the version is raised to 3.0
        // on writing, while the older file keeps its bytes.
        EXPECT_EQ(ReadBytes(saved).toHex(), BackgroundImageFile().Bytes().toHex());
        EXPECT_EQ(ReadBytes(old).toHex(), file.Bytes().toHex());
        EXPECT_EQ(doc().GetLoadedVersion(), 3.0);

        // Now in the current format under the current extension, the document saves in place.
        doc().SetModifiedFlag();
        QFile::remove(saved);
        EXPECT_TRUE(Command(ID_FILE_SAVE));
        EXPECT_EQ(ReadBytes(saved).toHex(), BackgroundImageFile().Bytes().toHex());
        // The two dialogs are the cancelled one and the accepted one; the last save showed none.
        EXPECT_EQ(modal.DialogCount(), 2);
        EXPECT_TRUE(Command(ID_FILE_NEW));
    }
}

// One way of closing: the state of the flag, the string id of the question expected, the button
// pressed, and whether the frame may close.
struct CloseCase {
    const char* what;
    bool modified;
    unsigned question;
    int answer;
    bool closes;
};

TEST_F(DocumentOpenSave, ClosingAsksToSaveAModifiedDocumentOrWhetherToEndTheProgram)
{
    const QString path = WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes());
    // No means opposite things in the two questions: to 61454, about ending the program, it keeps
    // the window open; to 61451, about saving, it closes without saving.
    const std::vector<CloseCase> cases = {
        {"not modified, No", false, 61454, IDNO, false},
        {"modified, Cancel", true, 61451, IDCANCEL, false},
        {"modified, No", true, 61451, IDNO, true},
        {"not modified, Yes", false, 61454, IDYES, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(m_app->OpenDocumentFile(path), &doc());
        doc().SetModifiedFlag(c.modified);
        ModalResponder modal;
        modal.AnswerMessageBox(c.answer);
        EXPECT_EQ(doc().CanCloseFrame(*m_app->GetMainFrame()), c.closes);
        ASSERT_EQ(modal.MessageBoxes().size(), 1u);
        EXPECT_EQ(modal.MessageBoxes()[0].text, res::LoadString(c.question));
        EXPECT_TRUE(modal.MessageBoxes()[0].type & MB_ICONQUESTION);
        // The lock is released exactly when the close is agreed, so a cancelled close leaves the
        // file protected.
        EXPECT_EQ(doc().HoldsDocumentLock(), !c.closes);
        // Cleared so that New below does not ask about saving, for which no answer is queued.
        doc().SetModifiedFlag(false);
        EXPECT_TRUE(Command(ID_FILE_NEW));
    }
}

TEST_F(DocumentOpenSave, OpeningOverAModifiedDocumentAsksToSaveFirst)
{
    const QString path = WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes());
    const QString other = WriteFile(QStringLiteral("other.cv3"), BackgroundImageFile().Bytes());
    ASSERT_EQ(m_app->OpenDocumentFile(path), &doc());
    doc().SetModifiedFlag();

    ModalResponder modal;
    modal.AnswerMessageBox(IDCANCEL);
    // Cancel stops the open before anything is touched: the path and the edits stay.
    EXPECT_EQ(m_app->OpenDocumentFile(other), nullptr);
    EXPECT_EQ(doc().GetPathName(), path);
    EXPECT_TRUE(doc().IsModified());

    modal.AnswerMessageBox(IDNO);
    EXPECT_EQ(m_app->OpenDocumentFile(other), &doc());
    EXPECT_EQ(doc().GetPathName(), other);
    EXPECT_FALSE(doc().IsModified());
    EXPECT_EQ(Texts(modal), QStringList({res::LoadString(61451), res::LoadString(61451)}));
}

// A file that is no document used to be called an old edition first, then unreadable.
TEST_F(DocumentOpenSave, AFileThatIsNoDocumentGetsTheUnreadableMessageAlone)
{
    const QByteArray random = QByteArray::fromHex("09c3e1f07a11d2b4ffee0042139a5c7d");
    // The empty file is the shortest case, where not even a version can be read.
    for (const QByteArray& bytes : {random, QByteArray()}) {
        const QString path = WriteFile(QStringLiteral("noise.cv3"), bytes);
        ModalResponder modal;
        modal.AnswerMessageBox(IDOK);
        EXPECT_EQ(m_app->OpenDocumentFile(path), nullptr);
        EXPECT_EQ(Texts(modal), QStringList({res::LoadString(61668)})) << bytes.toHex().toStdString();
    }
}

// Noise and a picture named as documents used to be taken for the oldest edition: their missing
// picture and table data were asked for, and the document was left as if modified.
TEST_F(DocumentOpenSave, NoiseAndAPictureNamedAsDocumentsGetTheUnreadableMessageAloneAndChangeNothing)
{
    // The seed is fixed and std::mt19937 gives the same sequence everywhere, so the noise is the
    // same on each run.
    std::mt19937 random(7);
    QByteArray noise(5000, Qt::Uninitialized);
    for (char& byte : noise) byte = static_cast<char>(random());
    // Random pixels compress badly, which makes the JPEG large enough. Its first bytes FF D8 FF
    // read as a long count: FF marks a two-byte length and D8 FF, low byte first, is 0xFFD8 or
    // 65496. With the 3 bytes of the count, the file must exceed 65499 bytes for that string to be
    // read in full.
    QImage photo(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, random());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "JPG"));
    // "FF D8 FF" counts a first string of 0xFFD8 bytes, which the picture holds.
    ASSERT_GT(jpeg.size(), 0xFFD8 + 3);

    const QString form = WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes());
    ASSERT_EQ(m_app->OpenDocumentFile(form), &doc());
    CMainFrame& frame = *m_app->GetMainFrame();
    const auto choose = [](const QString& path) {
        // The path is copied into the inner lambda, since the parameter reference may be gone by
        // the time the dialog opens.
        return [path](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(path);
            return int(IDOK);
        };
    };
    for (const QByteArray& bytes : {noise, jpeg}) {
        const QString path = WriteFile(QStringLiteral("noise.cv3"), bytes);
        ModalResponder modal;
        modal.AnswerDialog(choose(path));
        modal.AnswerMessageBox(IDOK);
        EXPECT_TRUE(Command(ID_FILE_OPEN));
        EXPECT_EQ(Texts(modal), QStringList({res::LoadString(61668)}));
        EXPECT_EQ(modal.DialogCount(), 1);
        EXPECT_EQ(doc().GetPathName(), form);
        EXPECT_FALSE(doc().IsModified());
        QAction& save = frame.CommandAction(ID_FILE_SAVE);
        // The action's state is refreshed by hand through the frame's update handler, so the check
        // does not depend on when the interface last updated itself.
        CCmdUI ui(ID_FILE_SAVE, &save);
        frame.UpdateCommandUI(ui);
        EXPECT_FALSE(save.isEnabled());
    }
    // Nothing is asked before the next open.
    ModalResponder modal;
    const QString other = WriteFile(QStringLiteral("other.cv3"), BackgroundImageFile().Bytes());
    modal.AnswerDialog(choose(other));
    EXPECT_TRUE(Command(ID_FILE_OPEN));
    // No question about saving appears, so the two refused files left no modified flag behind.
    EXPECT_TRUE(modal.MessageBoxes().empty());
    EXPECT_EQ(doc().GetPathName(), other);
}

// "No" to saving used to clear the flag before the open, so a failed open left the edits unflagged.
TEST_F(DocumentOpenSave, EditsStayFlaggedWhenTheOpenAfterNoFails)
{
    const QString noise = WriteFile(QStringLiteral("noise.cv3"), QByteArray::fromHex("09c3e1f07a11d2b4"));
    ASSERT_EQ(m_app->OpenDocumentFile(WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes())), &doc());
    doc().SetModifiedFlag();
    ModalResponder modal;
    // The answers follow the order in which the program asks: No to saving, the noise file in the
    // open dialog, then OK to the unreadable message.
    modal.AnswerMessageBox(IDNO);
    modal.AnswerDialog([noise](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(noise);
        return int(IDOK);
    });
    modal.AnswerMessageBox(IDOK);
    EXPECT_TRUE(Command(ID_FILE_OPEN));
    EXPECT_EQ(Texts(modal), QStringList({res::LoadString(61451), res::LoadString(61668)}));
    EXPECT_TRUE(doc().IsModified());
}

// Open used to fail without a word when no lock could be made in the lock folder.
TEST_F(DocumentOpenSave, ALockFolderThatCannotBeWrittenIsReported)
{
    const QString path = WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes());
    // A disk mounted read-only refuses writes even to root, which permission bits alone would not
    // do.
    const SmallDisk readOnly("ro,mode=0700");
    if (!readOnly.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Changed after the program has started, so the lock folder must be looked up when a lock is
    // taken and not once at the start.
    qputenv("XDG_RUNTIME_DIR", readOnly.Path().toLocal8Bit());
    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_app->OpenDocumentFile(path), nullptr);
    // Restored before the first ASSERT, which would leave the test early and keep the variable
    // pointing at the temporary disk.
    qputenv("XDG_RUNTIME_DIR", runtime);
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_TRUE(modal.MessageBoxes()[0].text.startsWith(res::LoadString(61668)));
    EXPECT_TRUE(modal.MessageBoxes()[0].text.contains(readOnly.Path()));
}

TEST_F(DocumentOpenSave, ADocumentDroppedOnTheWindowOpens)
{
    const QString path = WriteFile(QStringLiteral("dropped.cv3"), BackgroundImageFile().Bytes());
    CMainFrame& frame = *m_app->GetMainFrame();
    EXPECT_TRUE(frame.acceptDrops());
    // The events hold a pointer to this data, so it must outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the document is open when the call returns and no event loop
    // is needed.
    QCoreApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(doc().GetPathName(), path);
    EXPECT_TRUE(doc().HasImage());
}

// Save As used to offer JPEG first whatever the background, so a BMP was re-encoded lossily.
TEST_F(DocumentOpenSave, SaveAsOffersTheBackgroundsOwnFormatFirst)
{
    ASSERT_EQ(m_app->OpenDocumentFile(WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes())), &doc());
    // Format 0 is BMP, the same number as its place in the dialog's list, so the test expects
    // index 0.
    ASSERT_EQ(doc().GetImage()->GetFormat(), 0);
    ModalResponder modal;
    // Starts at -1, which is no list position the test accepts, so a dialog that never appears
    // fails the check.
    int offered = -1;
    modal.AnswerDialog([&offered](QDialog& dialog) {
        offered = dynamic_cast<CImgTypeDialog&>(dialog).FormatCombo().currentIndex();
        return int(IDCANCEL);
    });
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(offered, 0);
}

// Run by the test below in a child process: holds the lock of the document that
// CORVANE_HOLD_LOCK names until its input closes, as another running instance would.
TEST(LockHolder, HoldsTheLockOfTheDocumentItIsGiven)
{
    const QString path = qEnvironmentVariable("CORVANE_HOLD_LOCK");
    if (path.isEmpty())
        GTEST_SKIP() << "only run as the other instance of SaveAsOverADocumentOpenElsewhere";
    const std::unique_ptr<QLockFile> lock = CCorvaneApp::LockDocumentFile(path);
    ASSERT_NE(lock, nullptr);
    std::fputs("locked\n", stdout);
    // Output to a pipe is buffered, so without the flush the parent would wait for a line that
    // stays in this process.
    std::fflush(stdout);
    // Blocks until the parent closes the input. The lock is released when the pointer goes out of
    // scope after that.
    std::getchar();
}

// Save As used to write the file first and take its lock afterwards, overwriting a document that
// another instance had open.
TEST_F(DocumentOpenSave, SaveAsOverADocumentOpenElsewhereWritesNothingAndKeepsThePathAndLock)
{
    const QString first = WriteFile(QStringLiteral("first.cv3"), BackgroundImageFile().Bytes());
    // The contents need not be a valid document: the file is never opened, just locked by name and
    // compared afterwards.
    const QByteArray theirs("another instance's document");
    const QString held = WriteFile(QStringLiteral("held.cv3"), theirs);

    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_HOLD_LOCK"), held);
    other.setProcessEnvironment(environment);
    // Starts this same executable with a filter that selects the lock holder alone; the variable
    // set above keeps it from skipping.
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LockHolder.*")});
    ASSERT_TRUE(other.waitForStarted());
    QByteArray output;
    while (!output.contains("locked\n") && other.waitForReadyRead(30000)) output += other.readAllStandardOutput();
    // Going on without the child's lock would make the save succeed and prove nothing. The loop
    // gathers output in pieces, among the test runner's own lines, until the word arrives or a
    // wait of 30 seconds fails.
    ASSERT_TRUE(output.contains("locked\n")) << output.toStdString();

    ASSERT_EQ(m_app->OpenDocumentFile(first), &doc());
    ModalResponder modal;
    modal.AnswerDialog(ChooseInSaveAs(held));
    modal.AnswerMessageBox(IDOK);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(Texts(modal), QStringList({QStringLiteral("このファイルは既に開いています。")}));
    // The target is unchanged, so the lock is tried before the first byte is written.
    EXPECT_EQ(ReadBytes(held), theirs);
    EXPECT_EQ(doc().GetPathName(), first);
    EXPECT_TRUE(doc().HoldsDocumentLock());
    modal.AnswerMessageBox(IDOK);
    // The document still holds its first lock, so a refused Save As does not release it early.
    EXPECT_FALSE(IsLockFree(first));

    // Closing the input ends the child's wait, and it exits and drops its lock before the
    // directory is removed.
    other.closeWriteChannel();
    EXPECT_TRUE(other.waitForFinished());
}

} // namespace

namespace {

// Opening a document shows its picture's size, resolution and table size in the status bar as
// soon as the program falls idle, and the document is not modified by being shown.
TEST_F(DocumentOpenSave, TheStatusPanesShowTheOpenedDocument)
{
    const QString path = WriteFile(QStringLiteral("form.cv3"), BackgroundImageFile().Bytes());
    CMainFrame& frame = *m_app->GetMainFrame();
    frame.show();
    ASSERT_EQ(m_app->OpenDocumentFile(path), &doc());
    QCoreApplication::processEvents();
    // processEvents returns without having to wait, so the signal sent before the event loop
    // sleeps is emitted by hand to make the program do its idle work.
    Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
    const CSize size = doc().GetImageSize();
    // The picture is 2 by 1 pixels, so the pane reads "背景画像ｻｲｽﾞ = 2 x 1".
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(1), QStringLiteral("背景画像ｻｲｽﾞ = %1 x %2").arg(size.cx).arg(size.cy));
    EXPECT_FALSE(doc().IsModified());
}

} // namespace
