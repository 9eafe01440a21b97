/*
 * Keeps track of which parts of the cached picture need drawing: Place restarts it for a new
 * basis, marks add up, and TakeStale hands them over once.
 */
#include "view/form_layer.h"

bool FormLayer::Fits(const Basis& basis) const
{
    return !m_picture.isNull() && m_basis == basis;
}

void FormLayer::Place(const Basis& basis)
{
    if (Fits(basis)) return;
    // At least one pixel each way, since an empty size would give a null picture, which Fits
    // rejects.
    if (m_picture.isNull() || m_basis.size != basis.size) m_picture = QImage(basis.size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_basis = basis;
    MarkAllStale();
}

void FormLayer::MarkStale(const QRegion& area)
{
    m_stale += area.intersected(m_picture.rect());
}

void FormLayer::MarkAllStale()
{
    m_stale = m_picture.rect();
}

QRegion FormLayer::TakeStale()
{
    QRegion stale;
    stale.swap(m_stale);
    return stale;
}

void FormLayer::Clear()
{
    *this = FormLayer();
}
