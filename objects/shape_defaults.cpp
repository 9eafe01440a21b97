/*
 * Loads and saves the attributes of a new shape through one table of keys and members, so that
 * reading and writing cover the same values.
 */
#include "objects/shape_defaults.h"

#include "platform/profile.h"

namespace {

const QString kSection = QStringLiteral("Shape");

// The keys and where each value lives; the angle has no key of ours.
struct Entry {
    const char* key;
    int ShapeDefaults::*value;
};

// The keys name values already stored in the profile; after renaming one, its old value is no
// longer found and the default applies.
constexpr Entry kEntries[] = {
    {"Shape", &ShapeDefaults::shapeType},       {"StarNum", &ShapeDefaults::starPoints},
    {"ShowOutline", &ShapeDefaults::showOutline}, {"PenColor", &ShapeDefaults::penColor},
    {"PenWidth", &ShapeDefaults::penWidth},     {"Dash", &ShapeDefaults::dash},
    {"DashLength", &ShapeDefaults::dashLength}, {"DashGap", &ShapeDefaults::dashGap},
    {"BrushStyle", &ShapeDefaults::brushStyle}, {"BrushColor", &ShapeDefaults::brushColor},
    {"HatchStyle", &ShapeDefaults::hatchStyle},
};

} // namespace

ShapeDefaults ReadShapeDefaults()
{
    ShapeDefaults defaults;
    const ProfileReader profile;
    // The member's initial value serves as the fallback, so the defaults are written once, in the
    // struct.
    for (const Entry& entry : kEntries)
        defaults.*entry.value = profile.GetInt(kSection, QLatin1String(entry.key), defaults.*entry.value);
    return defaults;
}

void WriteShapeDefaults(const ShapeDefaults& defaults)
{
    for (const Entry& entry : kEntries) WriteProfileInt(kSection, QLatin1String(entry.key), defaults.*entry.value);
}
