// Every command a person can give reaches something that carries it out, through a menu item, a
// toolbar button or an item of a context menu of the program's shown window.

#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "platform/cmd_ui.h"
#include "platform/view.h"
#include "res/command_ids.h"
#include "res/toolbars.h"
#include "table/table.h"
#include "table/table_view.h"
#include "tests/app/app_fixture.h"
#include "tests/support/form_fixture.h"
#include "tests/support/menu_clicks.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <set>

namespace {

enum class Reach {
    Way,      // a menu item, a toolbar button or a context-menu item
    Key,      // only keys and the mouse of the form view start it
    Internal, // sent by the program itself, or given no way in at all
    Disabled, // nothing here carries it out (there is no help file and no tutorial)
};

struct Expected {
    unsigned id;
    Reach reach;
};

constexpr Expected kCommands[] = {
    // File
    {57600, Reach::Way}, {57601, Reach::Way}, {57603, Reach::Way}, {57604, Reach::Way}, {33094, Reach::Way},
    {32983, Reach::Way}, {57607, Reach::Way}, {32895, Reach::Way}, {57606, Reach::Way}, {32800, Reach::Way},
    {32954, Reach::Way}, {32956, Reach::Way}, {57616, Reach::Way}, {57665, Reach::Way},
    // Edit
    {57643, Reach::Way}, {57644, Reach::Way}, {57635, Reach::Way}, {57634, Reach::Way}, {57637, Reach::Way},
    {57632, Reach::Way}, {33002, Reach::Way}, {33004, Reach::Way}, {33000, Reach::Way}, {32875, Reach::Way},
    {33070, Reach::Way}, {33071, Reach::Way}, {33072, Reach::Way}, {33074, Reach::Way}, {57636, Reach::Way},
    {57641, Reach::Way}, {33057, Reach::Way}, {33044, Reach::Way},
    // View
    {59392, Reach::Way}, {33086, Reach::Way}, {32803, Reach::Way}, {32804, Reach::Way}, {32965, Reach::Way},
    {33058, Reach::Way}, {32960, Reach::Way}, {33102, Reach::Way}, {33097, Reach::Way}, {33103, Reach::Way},
    {59393, Reach::Way}, {32989, Reach::Way}, {32801, Reach::Way}, {32980, Reach::Way}, {33046, Reach::Way},
    {33047, Reach::Way}, {33048, Reach::Way}, {33049, Reach::Way}, {33050, Reach::Way}, {32990, Reach::Way},
    {33037, Reach::Way}, {33062, Reach::Way}, {33064, Reach::Way}, {33065, Reach::Way}, {33063, Reach::Way},
    {33061, Reach::Way},
    // Background image
    {32781, Reach::Way}, {32913, Reach::Way}, {32984, Reach::Way}, {32985, Reach::Way}, {32917, Reach::Way},
    {32918, Reach::Way}, {32919, Reach::Way}, {32787, Reach::Way}, {32988, Reach::Way}, {33039, Reach::Way},
    {33095, Reach::Way}, {118, Reach::Way}, {119, Reach::Way}, {32860, Reach::Way}, {32968, Reach::Way},
    // Objects
    {32789, Reach::Way}, {33067, Reach::Way}, {32788, Reach::Way}, {33075, Reach::Way}, {32958, Reach::Way},
    {32949, Reach::Way}, {32998, Reach::Way}, {32979, Reach::Way}, {33055, Reach::Way}, {32951, Reach::Way},
    {32794, Reach::Way}, {32795, Reach::Way}, {32796, Reach::Way}, {32797, Reach::Way}, {32987, Reach::Way},
    {32935, Reach::Way}, {32934, Reach::Way}, {32994, Reach::Way}, {32995, Reach::Way}, {32996, Reach::Way},
    {32997, Reach::Way}, {32991, Reach::Way}, {32993, Reach::Way}, {32992, Reach::Way}, {32790, Reach::Way},
    {32791, Reach::Way}, {33099, Reach::Way}, {33100, Reach::Way}, {33009, Reach::Way}, {33092, Reach::Way},
    {33059, Reach::Way}, {33060, Reach::Way}, {32926, Reach::Way}, {32936, Reach::Way}, {32940, Reach::Way},
    {32946, Reach::Way}, {106, Reach::Key}, {33073, Reach::Internal},
    // Table data, and the pane's row, column and cell menus
    {32777, Reach::Way}, {32981, Reach::Way}, {32986, Reach::Way}, {33003, Reach::Way}, {32776, Reach::Way},
    {32778, Reach::Way}, {32779, Reach::Way}, {32780, Reach::Way}, {32971, Reach::Way}, {32972, Reach::Way},
    {32973, Reach::Way}, {32974, Reach::Way}, {32975, Reach::Way}, {33054, Reach::Way}, {33040, Reach::Way},
    {33041, Reach::Way}, {33042, Reach::Way}, {32911, Reach::Way}, {32912, Reach::Way}, {32833, Reach::Way},
    {32841, Reach::Way}, {32843, Reach::Way}, {32846, Reach::Way}, {32847, Reach::Way}, {32848, Reach::Way},
    {32902, Reach::Way}, {32903, Reach::Way}, {32904, Reach::Way}, {32905, Reach::Way}, {33045, Reach::Way},
    // Window
    {32770, Reach::Internal}, {32771, Reach::Way}, {32772, Reach::Way}, {32773, Reach::Way}, {33052, Reach::Way},
    // Help
    {33104, Reach::Disabled}, {33105, Reach::Way}, {57664, Reach::Way}, {57667, Reach::Disabled},
    {57669, Reach::Disabled}, {57670, Reach::Disabled}, {57671, Reach::Disabled},
    // The font toolbar and its colour menu
    {59394, Reach::Way}, {59395, Reach::Way}, {59396, Reach::Way}, {59397, Reach::Way}, {59398, Reach::Way},
    {59400, Reach::Way}, {59399, Reach::Way}, {32877, Reach::Way}, {32878, Reach::Way}, {32879, Reach::Way},
    {32880, Reach::Way}, {32881, Reach::Way}, {32882, Reach::Way}, {32883, Reach::Way}, {32884, Reach::Way},
    {32885, Reach::Way}, {32886, Reach::Way}, {32887, Reach::Way}, {32888, Reach::Way}, {32889, Reach::Way},
    {32890, Reach::Way}, {32891, Reach::Way}, {32892, Reach::Way}, {32893, Reach::Way}, {32894, Reach::Way},
};

class CommandReach : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app = StartApp();
        ASSERT_TRUE(app->GetMainFrame());
        CMainFrame& window = frame();
        window.showNormal();
        window.resize(1400, 900);
        // A picture and a table, so that every menu opens; a text object, so that the colour
        // button can open its menu.
        doc().SetImage(BlankImage({800, 600}));
        auto table = std::make_unique<CTable>();
        table->NewTable(3, 2);
        doc().SetTable(std::move(table));
        window.GetTableView()->ShowTable();
        window.OnCommand(ID_WINDOW_BOTH);
        doc().AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 100, 40), &doc()));
        QCoreApplication::processEvents();
    }

    CMainFrame& frame() { return *app->GetMainFrame(); }
    CCorvaneDoc& doc() { return *app->GetDocument(); }
    CCorvaneView& formView() { return *frame().GetFormView(); }
    CTableView& tablePane() { return *frame().GetTableView(); }
    // The point of the window over the sheet's cell (control column and row).
    QPoint CellPoint(int col, int row)
    {
        CSpreadSheet7& sheet = tablePane().GetDataSheet();
        return sheet.viewport()->mapTo(&frame(), sheet.CellRect(col, row).center());
    }

    std::unique_ptr<CCorvaneApp> app;
};

TEST_F(CommandReach, EveryCommandIsCarriedOutAndReachableFromTheWindow)
{
    std::set<unsigned> waysIn;
    for (const QAction* title : frame().menuBar()->actions())
        if (title->menu()) AddMenuIds(*title->menu(), waysIn);
    for (const QToolBar* bar : frame().findChildren<QToolBar*>())
        for (const QAction* button : bar->actions())
            if (button->data().isValid()) waysIn.insert(button->data().toUInt());
    const std::set<unsigned> formMenu = PopupIdsAt(frame(), formView().mapTo(&frame(), QPoint(400, 400)));
    EXPECT_FALSE(formMenu.empty());
    waysIn.insert(formMenu.begin(), formMenu.end());
    // The row header, the column header and a data cell each have their menu.
    for (const QPoint cell : {QPoint(0, 1), QPoint(2, 0), QPoint(2, 1)}) {
        const std::set<unsigned> tableMenu = PopupIdsAt(frame(), CellPoint(cell.x(), cell.y()));
        EXPECT_FALSE(tableMenu.empty()) << cell.x() << "," << cell.y();
        waysIn.insert(tableMenu.begin(), tableMenu.end());
    }
    // The colour button of the font toolbar opens the colour menu.
    QToolBar& fontBar = *frame().GetToolBar(res::IDR_FONT_BAR);
    const QWidget* colourButton = fontBar.widgetForAction(&frame().CommandAction(ID_FONT_COLOR_BUTTON));
    ASSERT_NE(colourButton, nullptr);
    // The form's menu over its empty area left nothing selected.
    formView().Select(doc().GetObjects().front().get(), false);
    // As the window's idle update does, now that a text is selected.
    CCmdUI colourUi(ID_FONT_COLOR_BUTTON, &frame().CommandAction(ID_FONT_COLOR_BUTTON));
    frame().UpdateCommandUI(colourUi);
    ASSERT_TRUE(colourButton->isEnabled());
    const std::set<unsigned> colours =
        PopupIdsAt(frame(), colourButton->mapTo(&frame(), colourButton->rect().center()), Qt::LeftButton);
    EXPECT_EQ(colours.size(), 18u);
    waysIn.insert(colours.begin(), colours.end());

    // Whichever pane is active: the table pane's commands go to it while it is.
    CView* panes[] = {&formView(), &tablePane()};
    const auto carried = [&](unsigned id) {
        bool found = false;
        for (CView* pane : panes) {
            frame().SetActiveView(pane);
            found = found || frame().OnCmdMsg(id, CmdAction::Probe, nullptr);
        }
        frame().SetActiveView(&formView());
        return found;
    };

    std::set<unsigned> listed;
    for (const Expected& command : kCommands) {
        listed.insert(command.id);
        const bool way = waysIn.count(command.id) != 0;
        switch (command.reach) {
        case Reach::Way:
            EXPECT_TRUE(carried(command.id)) << command.id << " has no handler";
            EXPECT_TRUE(way) << command.id << " has no way in";
            break;
        case Reach::Key:
        case Reach::Internal:
            EXPECT_TRUE(carried(command.id)) << command.id << " has no handler";
            break;
        case Reach::Disabled: {
            EXPECT_FALSE(carried(command.id)) << command.id;
            CCmdUI ui(command.id);
            frame().UpdateCommandUI(ui);
            EXPECT_FALSE(ui.IsEnabled()) << command.id;
            break;
        }
        }
    }
    for (unsigned id : waysIn) EXPECT_TRUE(listed.count(id)) << id << " is offered but not listed here";
}

} // namespace
