// A document's zoom is read within what the view can be given, so a file cannot make the paint
// or the rulers multiply past what they hold.

#include "app/corvane_doc.h"
#include "app/document_file_items.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal_responder.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"
#include "view/ruler_bar.h"

#include <QAction>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(CORVANE_TEST_FIXTURES "/app/");

TEST(ZoomFromFile, AZoomOutsideTheViewsRangeIsTakenAsTheNearestBound)
{
    const struct {
        qint32 divisor;
        qint32 multiplier;
        int divisorRead;
        int multiplierRead;
    } cases[] = {
        {1, 2147483647, 100, 1000},
        {2147483647, 1, 100, 5},
        {100, 1001, 100, 1000},
        {100, 4, 100, 5},
        // Within the range, kept as they are: a fitted zoom, the bounds, a plain one.
        {2339, 517, 2339, 517},
        {1, 10, 1, 10},
        {20, 1, 20, 1},
        {100, 150, 100, 150},
    };
    for (const auto& c : cases) {
        QByteArray bytes(8, '\0');
        qToLittleEndian(c.divisor, bytes.data());
        qToLittleEndian(c.multiplier, bytes.data() + 4);
        CArchive ar = CArchive::ForLoading(bytes);
        ViewAndPrinterItems view;
        SerializeZoom(ar, view);
        EXPECT_EQ(view.zoomDivisor, c.divisorRead) << c.divisor << "/" << c.multiplier;
        EXPECT_EQ(view.zoomMultiplier, c.multiplierRead) << c.divisor << "/" << c.multiplier;
    }
    // No zoom at all is no document.
    QByteArray zero(8, '\0');
    qToLittleEndian(qint32(1), zero.data());
    CArchive ar = CArchive::ForLoading(zero);
    ViewAndPrinterItems view;
    EXPECT_THROW(SerializeZoom(ar, view), CArchiveException);
}

class HugeZoomDocument : public AppFixture {};

// They used to ask the rulers for a 2147483647-pixel bitmap and overflow in every paint.
TEST_F(HugeZoomDocument, OpensAndPaintsWithRulersAtTheNearestZoom)
{
    const std::unique_ptr<CCorvaneApp> app = StartApp();
    // The oldest layout holds 1 / 1073741824, the least zoom.
    struct ZoomFile {
        const char* name;
        double zoom;
        bool oldEdition;  // said to be saved only under a new name, before it opens
    };
    const ZoomFile files[] = {{"document-zoom-2147483647.cv3", 10.0, false},
                              {"oldest-layout-zoom-2147483647.cv3", 0.05, true}};
    for (const auto& [name, zoom, oldEdition] : files) {
        ModalResponder modal;
        if (oldEdition) modal.AnswerMessageBox(IDOK);
        ASSERT_NE(app->OpenDocumentFile(kFixtures + QLatin1String(name)), nullptr) << name;
        CMainFrame& frame = *app->GetMainFrame();
        frame.resize(900, 700);
        frame.show();
        CCorvaneView& view = *frame.GetFormView();
        EXPECT_EQ(view.GetZoom(), zoom) << name;
        // Rulers go with a picture; the oldest layout has none, and paints the form alone.
        const bool picture = app->GetDocument()->HasImage();
        if (picture && !frame.GetHorzRuler().isVisible()) frame.CommandAction(ID_VIEW_RULERS).trigger();
        frame.grab();
        for (CRulerBarBase* ruler : {&frame.GetHorzRuler(), &frame.GetVertRuler()}) {
            EXPECT_EQ(ruler->isVisible(), picture) << name;
            const QSize bitmap = ruler->GetRulerBitmap().size();
            EXPECT_LE(bitmap.width() * bitmap.height(), ruler->width() * ruler->height()) << name;
        }
    }
}

} // namespace
