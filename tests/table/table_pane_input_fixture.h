#pragma once

// The shown main window over a form with one selected text object, made as the creation tool
// makes it so that the form can undo it, and table data whose cells read "row,column". Keys and
// clicks go to the window as a person gives them.

#include "app/corvane_doc.h"
#include "app/document_undo_records.h"
#include "objects/draw_rect.h"
#include "table/table.h"
#include "table/table_view.h"
#include "tests/support/form_fixture.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <memory>

class TablePaneWindow {
public:
    TablePaneWindow(int rows, int columns) : m_frame(std::make_unique<CMainFrame>(doc))
    {
        doc.SetImage(BlankImage({400, 400}));
        auto table = std::make_unique<CTable>();
        table->NewTable(rows, columns);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) table->SetCellText(row, column, CellText(row, column));
        doc.SetTable(std::move(table));
        m_frame->resize(1200, 700);
        m_frame->show();
        m_frame->activateWindow();
        doc.UpdateFrameMode();
        text = doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 60, 30), &doc));
        text->SetText(QStringLiteral("form"), false);
        if (doc.AddUndoStep(DocUndoAction::ObjectsCreated, std::make_unique<ObjectListUndoPayload>(std::vector<CDrawObj*>{text})))
            doc.PushUndoGroup({&doc});
        form().Select(text, false);
    }

    static QString CellText(int row, int column) { return QStringLiteral("%1,%2").arg(row).arg(column); }

    CMainFrame& frame() { return *m_frame; }
    QWindow* window() { return m_frame->windowHandle(); }
    CCorvaneView& form() { return *doc.GetFormView(); }
    CTableView& pane() { return *doc.GetTableView(); }
    CSpreadSheet7& sheet() { return pane().GetDataSheet(); }
    CTable& table() { return *doc.GetTable(); }

    // The centre of a sheet cell (control coordinates) in the window.
    QPoint CellPoint(int col, int row)
    {
        return sheet().viewport()->mapTo(m_frame.get(), sheet().CellRect(col, row).center());
    }
    void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window(), button, {}, CellPoint(col, row));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window(), Qt::Key(key), modifiers); }

    CCorvaneDoc doc;
    CDrawObj* text = nullptr;

private:
    std::unique_ptr<CMainFrame> m_frame;
};

// Chooses the item of the next popup menu whose text begins with `label`, from the keyboard as a
// person would; a menu without such an enabled item is closed, so a test never hangs on it.
class NextMenuChoice : public QObject {
public:
    explicit NextMenuChoice(QString label) : m_label(std::move(label)) { qApp->installEventFilter(this); }
    ~NextMenuChoice() override { qApp->removeEventFilter(this); }

    bool chosen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::Show || m_bShown) return false;
        m_bShown = true;
        QMetaObject::invokeMethod(
            menu,
            [this, menu] {
                for (QAction* action : menu->actions()) {
                    if (!action->text().startsWith(m_label) || !action->isEnabled()) continue;
                    chosen = true;
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
                menu->close();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QString m_label;
    bool m_bShown = false;
};
