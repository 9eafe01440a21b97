/*
 * Measures an object's line from the top-left to the bottom-right corner of its rectangle.
 */
#include "objects/direction_angle.h"
#include "objects/draw_obj.h"

double CDrawObj::GetLineAngle() const
{
    return DirectionAngle(CDoublePoint(m_rcPosition.TopLeft()), CDoublePoint(m_rcPosition.BottomRight()));
}
