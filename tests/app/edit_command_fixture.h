#pragma once

// A form in a main window for the tests of the document's Edit commands: text objects made and
// recorded as the creation tool makes them, commands carried out and menu items updated through
// the document's command table, and the form's objects written as short texts.

#include "app/corvane_doc.h"
#include "app/document_undo_records.h"
#include "objects/draw_rect.h"
#include "platform/cmd_ui.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "view/corvane_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

#include <vector>

struct EditForm {
    CCorvaneView& view() { return form.view(); }

    // A text object over `position`, added and recorded as one undoable creation.
    CDrawObj* Create(const QString& text, const CRect& position = CRect(10, 10, 60, 30))
    {
        CDrawObj* created = doc.AddObject(std::make_unique<CDrawRect>(position, &doc));
        created->SetText(text, false);
        if (doc.AddUndoStep(DocUndoAction::ObjectsCreated, std::make_unique<ObjectListUndoPayload>(std::vector<CDrawObj*>{created})))
            doc.PushUndoGroup({&doc});
        return created;
    }

    void Execute(unsigned id) { doc.OnCmdMsg(id, CmdAction::Execute, nullptr); }

    struct MenuItem {
        QString text;
        bool enabled;
        bool checked;
    };
    MenuItem Item(unsigned id)
    {
        QAction action;
        CCmdUI ui(id, &action);
        doc.OnCmdMsg(id, CmdAction::Update, &ui);
        return {action.text(), ui.IsEnabled(), action.isChecked()};
    }

    // Each object's text, with its number when it is a text object: "A1 B2".
    static QString Describe(const std::vector<CDrawObj*>& objects)
    {
        QStringList parts;
        for (const CDrawObj* object : objects)
            parts << object->m_strText + (object->m_nKind == DrawObjKind::Text ? QString::number(object->m_nNumber) : QString());
        return parts.join(u' ');
    }
    QString DescribeObjects()
    {
        std::vector<CDrawObj*> objects;
        for (const auto& object : doc.GetObjects()) objects.push_back(object.get());
        return Describe(objects);
    }
    QString DescribeSelection() { return Describe(view().m_selection); }

    FormFixture form;
    CCorvaneDoc& doc = form.doc;
    ModalResponder modal;
};

class EditCommandTest : public ::testing::Test, public EditForm {};
