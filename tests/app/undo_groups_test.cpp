#include "app/document_undo_records.h"
#include "platform/standard_ids.h"
#include "tests/app/edit_command_fixture.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>

namespace {

const QString kPlainUndo = QStringLiteral("元に戻す\tCtrl+Z");
const QString kPlainRedo = QStringLiteral("繰り返す\tShift+Ctrl+Z");

using UndoGroups = EditCommandTest;

// A form on which a script of actions is played.
struct ScriptedForm : EditForm {
    // Plays one step of a script: "new A" makes a text object, "select C A" selects those objects
    // in that order, "delete", "copy", "paste", "attributes" (every selected text gets a prime
    // through an attribute change), "undo" and "redo".
    void Play(const QString& step)
    {
        const QStringList words = step.split(u' ');
        const QString& verb = words.front();
        if (verb == u"new") {
            named[words[1]] = Create(words[1], CRect(10, 10, 60, 30) + CPoint(20 * static_cast<int>(named.size()), 0));
        } else if (verb == u"select") {
            view().Select(nullptr, false);
            for (qsizetype i = 1; i < words.size(); ++i) view().Select(named.at(words[i]), true);
        } else if (verb == u"delete") {
            doc.DeleteSelectedObjects();
        } else if (verb == u"copy") {
            Execute(ID_EDIT_COPY);
        } else if (verb == u"paste") {
            Execute(ID_EDIT_PASTE);
        } else if (verb == u"attributes") {
            std::unique_ptr<AttributeSnapshot> snapshot = doc.SnapshotSelection();
            for (CDrawObj* object : view().m_selection) object->SetText(object->m_strText + u'\'', false);
            if (doc.AddUndoStep(DocUndoAction::AttributesChanged, std::move(snapshot))) doc.PushUndoGroup({&doc});
        } else if (verb == u"undo") {
            Execute(ID_EDIT_UNDO);
        } else if (verb == u"redo") {
            Execute(ID_EDIT_REDO);
        } else {
            FAIL() << "unknown step " << step.toStdString();
        }
    }

    std::map<QString, CDrawObj*> named;
};

struct Sequence {
    const char* steps;       // separated by commas
    const char* objects;     // the document's objects in drawing order
    const char* selection;   // in selection order
    std::size_t undoGroups;
    std::size_t redoGroups;
    QString undoText;        // the Undo and Redo items
    QString redoText;
};

TEST_F(UndoGroups, SequencesOfActionsUndoAndRedoAsOneGroupEach)
{
    const QString undoCreate = QStringLiteral("元に戻す-オブジェクト作成\tCtrl+Z");
    const QString redoCreate = QStringLiteral("繰り返す-オブジェクト作成\tShift+Ctrl+Z");
    const QString undoDelete = QStringLiteral("元に戻す-オブジェクト削除\tCtrl+Z");
    const QString redoDelete = QStringLiteral("繰り返す-オブジェクト削除\tShift+Ctrl+Z");
    const QString undoPaste = QStringLiteral("元に戻す-オブジェクト貼り付け\tCtrl+Z");
    const QString redoPaste = QStringLiteral("繰り返す-オブジェクト貼り付け\tShift+Ctrl+Z");
    const QString undoAttributes = QStringLiteral("元に戻す-オブジェクト属性変更\tCtrl+Z");
    const QString redoAttributes = QStringLiteral("繰り返す-オブジェクト属性変更\tShift+Ctrl+Z");
    const Sequence sequences[] = {
        {"", "", "", 0, 0, kPlainUndo, kPlainRedo},
        {"new A", "A1", "", 1, 0, undoCreate, kPlainRedo},
        {"new A,undo", "", "", 0, 1, kPlainUndo, redoCreate},
        {"new A,new B,undo,undo,redo", "A1", "", 1, 1, undoCreate, redoCreate},
        // Deleted objects come back on top of the drawing order, in selection order, selected.
        {"new A,new B,new C,new D,select C A,delete", "B2 D4", "", 5, 0, undoDelete, kPlainRedo},
        {"new A,new B,new C,new D,select C A,delete,undo", "B2 D4 C3 A1", "C3 A1", 4, 1, undoCreate, redoDelete},
        {"new A,new B,new C,new D,select C A,delete,undo,redo", "B2 D4", "", 5, 0, undoDelete, kPlainRedo},
        // A paste lands on the copied object and is selected; redone it comes back unselected.
        {"new A,select A,copy,paste", "A1 A2", "A2", 2, 0, undoPaste, kPlainRedo},
        {"new A,select A,copy,paste,undo", "A1", "", 1, 1, undoCreate, redoPaste},
        {"new A,select A,copy,paste,undo,redo", "A1 A2", "", 2, 0, undoPaste, kPlainRedo},
        {"new A,new B,select B A,attributes", "A'1 B'2", "B'2 A'1", 3, 0, undoAttributes, kPlainRedo},
        {"new A,new B,select B A,attributes,undo", "A1 B2", "B2 A1", 2, 1, undoCreate, redoAttributes},
        {"new A,new B,select B A,attributes,undo,redo", "A'1 B'2", "B'2 A'1", 3, 0, undoAttributes, kPlainRedo},
        // A new action forgets what was undone; an undone creation's number is free again.
        {"new A,undo,new B", "B1", "", 1, 0, undoCreate, kPlainRedo},
        {"new A,undo,new B,redo", "B1", "", 1, 0, undoCreate, kPlainRedo},
        {"new A,new B,select A,delete,undo,undo,new C", "A1 C2", "A1", 2, 0, undoCreate, kPlainRedo},
        // Undo and redo with nothing to replay change nothing.
        {"undo,redo", "", "", 0, 0, kPlainUndo, kPlainRedo},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.steps);
        ScriptedForm run;
        for (const QString& step : QString::fromUtf8(sequence.steps).split(u',', Qt::SkipEmptyParts)) run.Play(step);
        EXPECT_EQ(run.DescribeObjects(), QString::fromUtf8(sequence.objects));
        EXPECT_EQ(run.DescribeSelection(), QString::fromUtf8(sequence.selection));
        EXPECT_EQ(run.doc.GetUndoGroups().size(), sequence.undoGroups);
        EXPECT_EQ(run.doc.GetRedoGroups().size(), sequence.redoGroups);
        const EditForm::MenuItem undo = run.Item(ID_EDIT_UNDO);
        const EditForm::MenuItem redo = run.Item(ID_EDIT_REDO);
        EXPECT_EQ(undo.text, sequence.undoText);
        EXPECT_EQ(undo.enabled, sequence.undoGroups > 0);
        EXPECT_EQ(redo.text, sequence.redoText);
        EXPECT_EQ(redo.enabled, sequence.redoGroups > 0);
    }
}

TEST_F(UndoGroups, TheThirtyFirstGroupDropsTheOldestWithTheOldestStepOfEachParticipantItNames)
{
    // B's creation, A's creation and A's deletion are the three oldest groups; the deletion's
    // record holds A, so dropping it destroys A.
    CDrawObj* b = Create(QStringLiteral("B"));
    CDrawObj* a = Create(QStringLiteral("A"));
    view().Select(a, false);
    doc.DeleteSelectedObjects();
    for (int move = 0; move < 30; ++move) {
        ASSERT_TRUE(b->AddUndoStep(2));
        b->m_rcPosition += CPoint(1, 0);
        doc.PushUndoGroup({b});
    }
    EXPECT_EQ(doc.GetUndoGroups().size(), 30u);
    EXPECT_EQ(b->GetUndoCount(), 30u);
    EXPECT_EQ(doc.GetUndoCount(), 0u);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("B1"));

    for (int undo = 0; undo < 31; ++undo) Execute(ID_EDIT_UNDO);
    EXPECT_EQ(b->m_rcPosition, CRect(10, 10, 60, 30));
    EXPECT_EQ(DescribeObjects(), QStringLiteral("B1"));
    EXPECT_EQ(doc.GetRedoGroups().size(), 30u);
    EXPECT_FALSE(Item(ID_EDIT_UNDO).enabled);
}

TEST_F(UndoGroups, ARecordOfSelectedObjectsWithNothingSelectedOnlyForgetsTheRedoRecords)
{
    Create(QStringLiteral("A"));
    Execute(ID_EDIT_UNDO);
    ASSERT_EQ(doc.GetRedoCount(), 1u);
    for (int kind : {DocUndoAction::ObjectsDeleted, DocUndoAction::ObjectsPasted, DocUndoAction::AttributesChanged}) {
        EXPECT_FALSE(doc.AddUndoStep(kind, doc.SnapshotSelection())) << kind;
        EXPECT_EQ(doc.GetRedoCount(), 0u);
        EXPECT_EQ(doc.GetUndoCount(), 0u);
    }
}

TEST_F(UndoGroups, AnAttributeChangeRestoresNumbersAndTheReferencesToThemBothWays)
{
    CDrawObj* a = Create(QStringLiteral("A"));
    CDrawObj* b = Create(QStringLiteral("B"));
    b->m_strExpression = QStringLiteral("n1*2");
    view().Select(a, false);
    view().Select(b, true);
    std::unique_ptr<AttributeSnapshot> snapshot = doc.SnapshotSelection();
    // The number page gives A number 5 and rewrites the references to it.
    a->m_nNumber = 5;
    doc.RenumberReferences(1, 5);
    ASSERT_EQ(b->m_strExpression, QStringLiteral("n5*2"));
    ASSERT_TRUE(doc.AddUndoStep(DocUndoAction::AttributesChanged, std::move(snapshot)));
    doc.PushUndoGroup({&doc});

    Execute(ID_EDIT_UNDO);
    EXPECT_EQ(a->m_nNumber, 1);
    EXPECT_EQ(b->m_strExpression, QStringLiteral("n1*2"));
    EXPECT_EQ(b->m_arrRefs, std::vector<UINT>{1});
    Execute(ID_EDIT_REDO);
    EXPECT_EQ(a->m_nNumber, 5);
    EXPECT_EQ(b->m_strExpression, QStringLiteral("n5*2"));
    EXPECT_EQ(b->m_arrRefs, std::vector<UINT>{5});
}

TEST_F(UndoGroups, AnObjectTakenOutOfTheHistoryLeavesTheRestReplayable)
{
    CDrawObj* keep = Create(QStringLiteral("K"));
    CDrawObj* gone = Create(QStringLiteral("G"));
    // A move naming both, an attribute change of both, and a move of the doomed object alone.
    ASSERT_TRUE(keep->AddUndoStep(2));
    ASSERT_TRUE(gone->AddUndoStep(2));
    doc.PushUndoGroup({keep, gone});
    keep->m_rcPosition += CPoint(5, 0);
    view().Select(gone, false);
    view().Select(keep, true);
    std::unique_ptr<AttributeSnapshot> snapshot = doc.SnapshotSelection();
    keep->SetText(QStringLiteral("K'"), false);
    ASSERT_TRUE(doc.AddUndoStep(DocUndoAction::AttributesChanged, std::move(snapshot)));
    doc.PushUndoGroup({&doc});
    ASSERT_TRUE(gone->AddUndoStep(2));
    doc.PushUndoGroup({gone});
    ASSERT_EQ(doc.GetUndoGroups().size(), 5u);

    doc.PurgeObjectFromUndo(gone);
    view().RemoveFromSelection(gone);
    doc.RemoveObject(gone);

    // Gone: its own move group and its creation record with the group naming it; the shared move
    // and the attribute change keep their other participant.
    EXPECT_EQ(doc.GetUndoGroups().size(), 3u);
    EXPECT_EQ(doc.GetUndoCount(), 2u);
    for (int undo = 0; undo < 3; ++undo) Execute(ID_EDIT_UNDO);
    EXPECT_EQ(DescribeObjects(), QString());
    for (int redo = 0; redo < 3; ++redo) Execute(ID_EDIT_REDO);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("K'1"));
    EXPECT_EQ(keep->m_rcPosition, CRect(15, 10, 65, 30));
}

TEST_F(UndoGroups, RemovingAnObjectFromARecordTellsWhatIsLeft)
{
    CDrawObj* a = Create(QStringLiteral("A"));
    CDrawObj* b = Create(QStringLiteral("B"));
    CUndoStep record(DocUndoAction::ObjectsPasted, std::make_unique<ObjectListUndoPayload>(std::vector<CDrawObj*>{a, b}), {}, {});
    auto snapshot = std::make_unique<AttributeSnapshot>();
    snapshot->saved.push_back({a, QByteArray()});
    CUndoStep attributes(DocUndoAction::AttributesChanged, std::move(snapshot), {}, {});
    CUndoStep foreign(2, nullptr, {}, {});

    EXPECT_EQ(doc.RemoveObjectFromRecord(record, a), 0);
    EXPECT_EQ(doc.RemoveObjectFromRecord(record, a), -1);
    EXPECT_EQ(doc.RemoveObjectFromRecord(record, b), 1);
    EXPECT_EQ(doc.RemoveObjectFromRecord(attributes, b), -1);
    EXPECT_EQ(doc.RemoveObjectFromRecord(attributes, a), 1);
    EXPECT_EQ(doc.RemoveObjectFromRecord(foreign, a), -1);
    // The objects were in the document, so nothing was destroyed.
    EXPECT_EQ(DescribeObjects(), QStringLiteral("A1 B2"));
}

} // namespace
