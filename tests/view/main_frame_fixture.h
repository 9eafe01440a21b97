#pragma once

// A main window over an empty document, shown, and its commands' check marks as a menu shows them.

#include "app/corvane_doc.h"
#include "platform/cmd_ui.h"
#include "view/main_frame.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

inline bool IsChecked(CMainFrame& frame, unsigned id)
{
    QAction& action = frame.CommandAction(id);
    CCmdUI ui(id, &action);
    frame.UpdateCommandUI(ui);
    return action.isChecked();
}

class MainFrameTest : public ::testing::Test {
protected:
    std::unique_ptr<CMainFrame> MakeFrame(QSize size = {760, 600})
    {
        auto frame = std::make_unique<CMainFrame>(doc);
        frame->resize(size);
        frame->show();
        return frame;
    }
    CCorvaneDoc doc;
};
