/*
 * Checks toolbar pictures and the two font size buttons through a real main frame. The first test
 * walks the actions of every bar in kBars, renders each command's icon at 16 and 24 pixels and
 * compares it with the icons already seen. The second finds buttons by their tooltip, clicks them
 * and reads the font height from a selected text object.
 */
#include "objects/draw_rect.h"
#include "platform/profile.h"
#include "res/command_ids.h"
#include "res/toolbars.h"
#include "tests/support/form_fixture.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/qstring_printer.h"
#include "tests/view/main_frame_fixture.h"
#include "view/main_frame.h"

#include <QAction>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

constexpr unsigned kBars[] = {res::IDR_MAIN_BAR,   res::IDR_EDIT_BAR,  res::IDR_IMAGE_BAR, res::IDR_DATA_BAR,
                              res::IDR_OBJECT_BAR, res::IDR_ALIGN_BAR, res::IDR_FONT_BAR,  res::IDR_PDF_BAR};

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

class ToolBarPictures : public MainFrameTest {
protected:
    void SetUp() override
    {
        // SetUp runs before the test body calls MakeFrame, so the frame is built with these
        // settings already in place.
        ClearSettingsSection(QStringLiteral("BarState"));
        WriteProfileInt(QStringLiteral("Tutorial"), QStringLiteral("ShowAtFirst"), 0);
    }
};

TEST_F(ToolBarPictures, EveryButtonShowsAPictureOfItsOwnAtBothSizes)
{
    auto frame = MakeFrame({1200, 800});
    std::map<unsigned, QImage> shown;
    for (unsigned barId : kBars) {
        for (const QAction* action : frame->GetToolBar(barId)->actions()) {
            // Separators and actions without a command id in data() have no picture to check.
            if (action->isSeparator() || !action->data().isValid()) continue;
            const unsigned id = action->data().toUInt();
            ASSERT_FALSE(action->icon().isNull()) << id;
            for (int size : {16, 24}) {
                const QImage picture = action->icon().pixmap(size, size).toImage();
                EXPECT_EQ(picture.size(), QSize(size, size)) << id;
                EXPECT_TRUE(HasInk(picture)) << id << " at " << size;
            }
            // QImage counts images of different formats as unequal, so without a common format two
            // identical pictures could pass as different.
            const QImage picture = action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            for (const auto& [otherId, other] : shown) EXPECT_NE(picture, other) << id << " looks like " << otherId;
            // Pictures are compared across all bars, not just within one, so a command must not
            // look like one on another bar either.
            shown.emplace(id, picture);
        }
    }
    // Sharp on a 200 % screen: drawn at twice the pixels, not blown up.
    const QIcon select = frame->CommandAction(ID_TOOL_SELECT).icon();
    EXPECT_EQ(select.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
}

TEST(ToolBarSizeButtons, EachTipNamesWhatItsClickDoes)
{
    FormFixture form;
    auto& frame = static_cast<CMainFrame&>(form.view().GetParentFrame());
    frame.resize(1200, 800);
    frame.show();
    CDrawRect text(CRect(10, 10, 100, 40), &form.doc);
    text.m_nKind = DrawObjKind::Text;
    text.m_logFont.lfHeight = 20;
    text.m_bAutoSize = false;
    form.view().Select(&text, false);
    // The cases share one text object and run in order: the first click takes the height from 20
    // to 21, the second from 21 back to 20. Swapping the rows would break the expected heights.
    const struct {
        const char8_t* tip;
        int height;
    } cases[] = {{u8"ｻｲｽﾞ増加", 21}, {u8"ｻｲｽﾞ減小", 20}};
    QToolBar& bar = *frame.GetToolBar(res::IDR_FONT_BAR);
    for (const auto& c : cases) {
        const QString tip = QString::fromUtf8(reinterpret_cast<const char*>(c.tip));
        QToolButton* button = nullptr;
        for (QToolButton* candidate : bar.findChildren<QToolButton*>())
            if (candidate->toolTip() == tip) button = candidate;
        ASSERT_NE(button, nullptr) << tip.toStdString();
        ClickAt(frame, *button, button->rect().center());
        EXPECT_EQ(text.m_logFont.lfHeight, c.height) << tip.toStdString();
    }
}

} // namespace
