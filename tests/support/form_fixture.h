#pragma once

// A document shown in a main window whose form view has a fixed client size, for tests of
// objects that convert to client pixels, scroll and redraw through the view.

#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "platform/dib_from_image.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QCoreApplication>
#include <QImage>
#include <QSettings>

#include <memory>

// A white 24-bit background image of the given size at 200 dpi.
inline std::unique_ptr<CImage> BlankImage(CSize size)
{
    QImage white(size.cx, size.cy, QImage::Format_RGB32);
    white.fill(Qt::white);
    constexpr int dotsPerMetre = 7874; // 200 dpi
    const GlobalBlock dib = PackedDibFromImage(white, dotsPerMetre, dotsPerMetre);
    auto image = std::make_unique<CImage>();
    image->SetDIB(&dib);
    return image;
}

class FormFixture {
public:
    explicit FormFixture(CSize imageSize = {500, 500}) : m_frame(std::make_unique<CMainFrame>(doc))
    {
        doc.SetImage(BlankImage(imageSize));
        view().resize(200, 100);
    }

    CCorvaneView& view() { return *doc.GetFormView(); }

    CCorvaneDoc doc;

private:
    std::unique_ptr<CMainFrame> m_frame;
};

// Forgets every value of the settings section.
inline void ClearSettingsSection(const QString& section)
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
              QCoreApplication::applicationName())
        .remove(section);
}

// Forgets the attribute defaults of new objects, so that each test starts from the built-in ones.
inline void ClearEnvironSettings()
{
    ClearSettingsSection(QStringLiteral("Environ"));
}
