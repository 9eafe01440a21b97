#pragma once

// Text objects on a form with a view, their records as the document stores them, and the answer
// a test gives a sheet's modal run.

#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "platform/archive.h"
#include "platform/message_box.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "view/corvane_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>

#include <functional>

class SheetTest : public ::testing::Test {
protected:
    CDrawRect* AddText(const CRect& position, const QString& text)
    {
        auto* object = static_cast<CDrawRect*>(doc.AddObject(std::make_unique<CDrawRect>(position, &doc)));
        object->SetText(text, false);
        form.view().Select(object, true);
        return object;
    }
    QByteArray Record(CDrawObj& object)
    {
        CArchive ar = CArchive::ForStoring();
        ar.m_pDocument = &doc;
        object.Serialize(ar);
        return ar.Buffer();
    }
    // The record the object had, with the fields the edit changes.
    QByteArray Expected(const QByteArray& before, const std::function<void(CDrawRect&)>& edit)
    {
        CDrawRect copy;
        CArchive in = CArchive::ForLoading(before);
        in.m_pDocument = &doc;
        copy.Serialize(in);
        edit(copy);
        return Record(copy);
    }
    // The sheet's run: the test works its controls, then OK (true) or Cancel.
    template <class Sheet>
    void Answer(std::function<bool(Sheet&)> work)
    {
        modal.AnswerDialog([work](QDialog& dialog) {
            auto& sheet = dynamic_cast<Sheet&>(dialog);
            if (!work(sheet)) {
                dialog.reject();
                return IDCANCEL;
            }
            dialog.accept();
            return dialog.result() == QDialog::Accepted ? IDOK : IDCANCEL;
        });
    }
    // The user picks the item of a list.
    static void Choose(QComboBox& combo, int index)
    {
        combo.setCurrentIndex(index);
        Q_EMIT combo.activated(index);
    }

    FormFixture form;
    CCorvaneDoc& doc = form.doc;
    ModalResponder modal;
};
