#include "objects/draw_img.h"

#include "foundation/draw_dib.h"
#include "foundation/round.h"
#include "objects/record_fields.h"
#include "objects/record_versions.h"
#include "platform/archive.h"
#include "platform/cdc.h"
#include "platform/file_exception.h"
#include "platform/saved_dc.h"
#include "res/placeholder_picture.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_SERIAL(CBDrawImg, CDrawObj, 0)

namespace {

// Pictures smaller than this in either direction are not drawn.
constexpr int kLeastDrawnSize = 3;

} // namespace

CBDrawImg::CBDrawImg()
{
    m_nKind = DrawObjKind::Image;
}

CBDrawImg::CBDrawImg(const CRect& position, CCorvaneDoc* document) : CDrawObj(position, document), m_rcDest(position)
{
    m_nKind = DrawObjKind::Image;
    m_bTransparent = false;
    m_bEraseBack = false;
}

void CBDrawImg::FitImageRect()
{
    const CRect rect = GetNormalizedPosition();
    const double imageWidth = m_image.GetWidth();
    const double imageHeight = m_image.GetHeight();
    const double sx = imageWidth / rect.Width();
    const double sy = imageHeight / rect.Height();
    m_rcSource.SetRect(0, 0, Round(imageWidth), Round(imageHeight));

    const double s = sx < sy ? sy : sx;
    const CSize fitted(Round(imageWidth / s), Round(imageHeight / s));
    m_rcDest = m_rcPosition;
    if (!m_bKeepImageAspect) return;
    // The destination shrinks towards its centre and keeps the way it runs.
    if (sx >= sy) {
        const int margin = Round((std::abs(m_rcDest.Height()) - fitted.cy) / 2.0);
        const int inward = m_rcDest.Height() > 0 ? margin : -margin;
        m_rcDest.top += inward;
        m_rcDest.bottom -= inward;
    } else {
        const int margin = Round((std::abs(m_rcDest.Width()) - fitted.cx) / 2.0);
        const int inward = m_rcDest.Width() > 0 ? margin : -margin;
        m_rcDest.left += inward;
        m_rcDest.right -= inward;
    }
}

void CBDrawImg::DrawPlaceholder(CDC& dc)
{
    const int size = kPlaceholderPictureSize;
    DrawDib(dc, GetNormalizedPosition(), &ImagePlaceholderPicture(), CRect(0, 0, size, size), nullptr);
}

void CBDrawImg::Draw(CDC& dc, bool /*printing*/)
{
    if (m_nMaskShape == ImageMask::NoPicture) {
        DrawPlaceholder(dc);
        return;
    }
    if (m_nKind != DrawObjKind::Image || !m_image.GetDibHandle()) return;
    FitImageRect();
    const CSavedDC saved(dc);

    // The creation drag leaves the drag's end point as left and top, so the exchanged corners
    // run from the upper left for the usual drag; a rectangle turned over mirrors the picture.
    const CRect target(m_rcDest.right, m_rcDest.bottom, m_rcDest.left, m_rcDest.top);
    if (std::abs(target.Width()) < kLeastDrawnSize || std::abs(target.Height()) < kLeastDrawnSize) return;

    ClipToImageMask(dc, m_nMaskShape, target, m_nStarPoints);
    CPalette* palette = m_image.HasPalette() ? m_image.GetPalette() : nullptr;
    if (m_bTransparent) {
        CRect normal = target;
        normal.NormalizeRect();
        DrawDibTransparent(dc, normal, m_image.GetDibHandle(), m_rcSource, palette, m_crTransparent);
    } else {
        DrawDib(dc, target, m_image.GetDibHandle(), m_rcSource, palette);
    }
}

void CBDrawImg::Serialize(CArchive& ar)
{
    m_nKind = DrawObjKind::Image;
    CDrawObj::Serialize(ar);
    SerializeKind(ar, DrawObjKind::Image);

    const double version = LoadingVersion(ar);
    if (ar.IsLoading() && version < RecordVersion::PictureFile) ar.ReadString();
    SerializeInt(ar, m_nMaskShape);
    SerializeInt(ar, m_nStarPoints);
    SerializeFlag(ar, m_bTransparent);
    if (ar.IsStoring()) ar << m_crTransparent;
    else ar >> m_crTransparent;
    SerializeFlag(ar, m_bKeepImageAspect);
    if (ar.IsLoading()) {
        // A mask beyond the known shapes takes the nearest of them, as the attribute dialog does.
        m_nMaskShape = std::clamp(m_nMaskShape, static_cast<int>(ImageMask::None), static_cast<int>(ImageMask::NoPicture));
        m_nStarPoints = std::clamp(m_nStarPoints, kFewestStarPoints, kMostStarPoints);
    }

    if (ar.IsStoring() || version >= RecordVersion::PictureFile) m_image.Serialize(ar);
    else LoadOldPicture(ar);
    // A picture that could not be encoded would go as an empty record and be lost at the next open.
    if (ar.IsStoring() && m_image.GetDibHandle() && !m_image.IsRecordComplete())
        throw CFileException(CFileException::writeFailed, QString(), QStringLiteral("a picture could not be stored"));
}

void CBDrawImg::LoadOldPicture(CArchive& ar)
{
    LONG size = 0;
    ar >> size;
    if (size < 0) throw CArchiveException(CArchiveException::badFormat);
    if (size == 0) return;
    ar.RequireRemaining(static_cast<std::uint64_t>(size));
    GlobalBlock dib(static_cast<std::size_t>(size));
    ar.Read(dib.data(), size);
    m_image.SetDIB(&dib);
}
