#pragma once

// The form as the view shows it at one zoom, scroll position and size, kept between paints: a
// paint that changes nothing on the form copies it instead of drawing every object again. What
// changes the form marks its area stale, and only the stale part is drawn anew.

#include "app/document_settings.h"
#include "platform/geometry.h"

#include <QImage>
#include <QRegion>
#include <QSize>

class FormLayer {
public:
    // What the picture is drawn for: the view's zoom, scroll position and size, and the settings
    // of the document that change the drawing of the whole form.
    struct Basis {
        int zoomNum = 0;
        int zoomDenom = 0;
        CPoint scroll;
        QSize size;
        GuideGridSettings guides;
        bool fieldInfoShown = false;
        bool operator==(const Basis&) const = default;
    };

    bool Fits(const Basis& basis) const;
    // A picture made for another basis is made anew, and all of it is stale.
    void Place(const Basis& basis);
    void MarkStale(const QRegion& area);
    void MarkAllStale();
    // The stale part, which the caller draws anew.
    QRegion TakeStale();
    QImage& Picture() { return m_picture; }
    void Clear();

private:
    QImage m_picture;
    Basis m_basis;
    QRegion m_stale;
};
