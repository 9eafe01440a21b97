/*
 * Records what a QPainter draws as a list of figures and draws that list again with another
 * painter, which may run on another thread. PageRecorder takes its metrics and engine features
 * from a target device, and its RecordingEngine turns the painter's calls into a RecordedPage
 * holding figures, their states, font recipes and glyph arrays. TakePage, or the part handler for
 * a page handed over in pieces, gives that page away, and PageReplayer::Replay sets the states and
 * repeats the figures in order. DrawGlyphs and DrawPlainText announce a text call to the engine
 * beforehand, so that it is kept as given and not as the painter splits it.
 */
#include "platform/page_recording.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <variant>
#include <vector>

namespace {

// The painter's state as an engine holds it. Clips are kept as the PDF engine keeps them: in
// device coordinates, each one intersected with those before it.
struct State {
    QTransform transform;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1.0;
    bool clipEnabled = false;
    // Replaying them needs an identity transform, the first path replacing the clip and the others
    // intersecting it.
    std::vector<QPainterPath> clips;
    // Changes with every change of the clip, which is then set again whole.
    int clipSerial = 0;
};

struct Rects {
    std::vector<QRectF> rects;
};
struct Lines {
    std::vector<QLineF> lines;
};
struct Ellipse {
    QRectF rect;
};
struct Path {
    QPainterPath path;
};
struct Points {
    std::vector<QPointF> points;
};
struct Polygon {
    std::vector<QPointF> points;
    QPaintEngine::PolygonDrawMode mode;
};
struct Image {
    QRectF target;
    QImage image;
    QRectF source;
    Qt::ImageConversionFlags flags;
};
// Its glyphs and positions are kept in the page's own arrays, from `first` on: a page's runs lie
// one after the other, where the painting thread reads them in turn.
struct Glyphs {
    // An index into the page's `fonts`, as in Text; it means nothing in another page or part.
    int font;
    std::size_t first;
    int count;
};
struct Text {
    int font;
    QPointF origin;
    QString text;
};
using Figure = std::variant<Rects, Lines, Ellipse, Path, Points, Polygon, Image, Glyphs, Text>;

// `state` is an index into the page's `states`. Figures drawn one after the other in an unchanged
// state share one entry, so the index stays or grows by one from op to op.
struct Op {
    int state;
    Figure figure;
};

// Joins one lambda for each figure type into a single visitor. std::visit does not compile while a
// type of Figure has no matching lambda, so a new figure type must be given one in Replay.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// Builds a brush anew from its values, because copies of a Qt brush share their data and the page
// may be replayed on another thread. The gradient, texture or plain pattern is chosen by style,
// and the transform is put back last since none of the constructors takes it.
QBrush OwnBrush(const QBrush& brush)
{
    QBrush own;
    switch (brush.style()) {
    case Qt::NoBrush: return own;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: own = QBrush(*brush.gradient()); break;
    case Qt::TexturePattern:
        own = QBrush(brush.textureImage());
        // A one-bit texture is painted in the brush's colour, which the image alone does not
        // carry.
        own.setColor(brush.color());
        break;
    default: own = QBrush(brush.color(), brush.style()); break;
    }
    own.setTransform(brush.transform());
    return own;
}

QPen OwnPen(const QPen& pen)
{
    QPen own(OwnBrush(pen.brush()), pen.widthF(), pen.style(), pen.capStyle(), pen.joinStyle());
    // Only a custom pattern is copied: setDashPattern turns the pen into a custom one, so calling
    // it for a predefined style such as Qt::DashLine would lose that style.
    if (pen.style() == Qt::CustomDashLine) own.setDashPattern(pen.dashPattern());
    own.setDashOffset(pen.dashOffset());
    own.setMiterLimit(pen.miterLimit());
    own.setCosmetic(pen.isCosmetic());
    return own;
}

// An empty path has no element to move and is returned as it was copied.
QPainterPath OwnPath(const QPainterPath& path)
{
    QPainterPath own = path;
    // Moving an element to where it is makes the copy its own.
    if (own.elementCount() > 0) own.setElementPositionAt(0, own.elementAt(0).x, own.elementAt(0).y);
    return own;
}

// Copies the painter's array, which is only lent for the length of the drawing call. A count of
// zero or less gives an empty list and leaves the pointer unread.
template <class T>
std::vector<T> ListOf(const T* items, int count)
{
    return count > 0 ? std::vector<T>(items, items + count) : std::vector<T>();
}

// Asks for the features bit by bit and gathers those the engine has. QPainter breaks down or
// emulates what an engine lacks, so the recorder must claim the same features as the target to be
// handed the same kind of calls. Without an engine to ask, all features are claimed.
QPaintEngine::PaintEngineFeatures FeaturesOf(const QPaintEngine* engine)
{
    if (engine == nullptr) return QPaintEngine::AllFeatures;
    QPaintEngine::PaintEngineFeatures features;
    for (unsigned bit = 0; bit < 32; ++bit) {
        const auto feature = static_cast<QPaintEngine::PaintEngineFeature>(1u << bit);
        if (engine->hasFeature(feature)) features |= feature;
    }
    return features;
}

} // namespace

// One page, or one part of a page, complete in itself: ops refer to its states and fonts by index,
// and glyph figures to a stretch of `glyphs` and `positions`. Those two arrays grow together, so
// that entry i of one belongs to entry i of the other.
struct RecordedPage {
    // False for the later parts of a page. The painting thread adds a sheet only where this is
    // true, and a stopped job drops the queue from the first such part on.
    bool beginsPage = true;
    std::vector<State> states;
    std::vector<FontRecipe> fonts;
    std::vector<Op> ops;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;

    // Gives the index of an equal recipe or appends a new one; recipes A, B, A get 0, 1, 0.
    // Entries are never removed or reordered, so the indexes already stored in ops stay right.
    int FontIndex(const FontRecipe& recipe)
    {
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            if (fonts[i] == recipe) return static_cast<int>(i);
        }
        fonts.push_back(recipe);
        return static_cast<int>(fonts.size()) - 1;
    }
};

// RecordedPage is a complete type only from its definition above, so the deletion has to be
// compiled here.
void RecordedPageDeleter::operator()(RecordedPage* page) const { delete page; }

bool BeginsPage(const RecordedPage& page) { return page.beginsPage; }

// Reads the font's values into a recipe that can be compared, hashed and handed to another thread.
// Qt reports -1 for the size that is not in use: a font set to 12 points gives pixelSize -1 and
// pointSize 12, which is how ToFont tells the two apart.
FontRecipe FontRecipe::Of(const QFont& font)
{
    FontRecipe recipe;
    recipe.families = font.families();
    recipe.pixelSize = font.pixelSize();
    recipe.pointSize = font.pointSizeF();
    recipe.weight = font.weight();
    recipe.style = font.style();
    recipe.stretch = font.stretch();
    recipe.styleHint = font.styleHint();
    recipe.styleStrategy = font.styleStrategy();
    recipe.hinting = font.hintingPreference();
    recipe.styleName = font.styleName();
    recipe.kerning = font.kerning();
    recipe.fixedPitch = font.fixedPitch();
    return recipe;
}

QFont FontRecipe::ToFont() const
{
    // Made from nothing, so that it shares nothing with a font of another thread.
    QFont font(families.value(0));
    // The constructor got only the first family, or an empty name for an empty list; the whole
    // list with its fallbacks is set here.
    font.setFamilies(families);
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    else if (pointSize > 0) font.setPointSizeF(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyle(static_cast<QFont::Style>(style));
    font.setStretch(stretch);
    font.setStyleHint(static_cast<QFont::StyleHint>(styleHint), static_cast<QFont::StyleStrategy>(styleStrategy));
    font.setHintingPreference(static_cast<QFont::HintingPreference>(hinting));
    if (!styleName.isEmpty()) font.setStyleName(styleName);
    font.setKerning(kerning);
    font.setFixedPitch(fixedPitch);
    return font;
}

// Lets a recipe be the key of the replayer's font caches. Recipes that compare equal must hash
// equal, so a field may be hashed only if the comparison takes it into account too.
size_t qHash(const FontRecipe& recipe, size_t seed)
{
    return qHashMulti(seed, recipe.families, recipe.pixelSize, recipe.pointSize, recipe.weight, recipe.style, recipe.stretch,
                      recipe.styleHint, recipe.styleStrategy, recipe.hinting, recipe.styleName, recipe.kerning, recipe.fixedPitch);
}

// Keeps what a painter hands it as the page's list of figures, each with the state it was drawn in.
class RecordingEngine : public QPaintEngine {
public:
    // The engine keeps a reference to its recorder, which therefore has to stay where it is for as
    // long as the engine lives.
    RecordingEngine(PageRecorder& recorder, PaintEngineFeatures features) : QPaintEngine(features), m_recorder(recorder) {}

    PageRecorder& Recorder() const { return m_recorder; }
    // Leaves the engine without a page until the next begin(), so nothing may be drawn in between.
    RecordedPagePtr TakePage() { return std::move(m_page); }
    // What the page has drawn so far; the page goes on in a part of its own.
    RecordedPagePtr TakePart()
    {
        // Nothing drawn since the last part means nothing to hand over, and the current page goes
        // on, keeping its beginsPage.
        if (!m_page || m_page->ops.empty()) return nullptr;
        RecordedPagePtr part = std::move(m_page);
        m_page.reset(new RecordedPage);
        m_page->beginsPage = false;
        // The new part has no states yet. The painter will not report again what it has already
        // set, so m_current is kept and stored whole with the part's first figure.
        m_stateChanged = true;
        return part;
    }

    // The next text item the painter hands over is these glyphs, or this text; anything else it
    // hands over for the same call is part of it.
    void ExpectGlyphs(const QFont& font, const quint32* glyphs, const QPointF* positions, int count)
    {
        // The glyphs are copied before the painter is called, and the figure notes where they
        // start: with 10 glyphs on the page, a run of 3 gets first = 10 and fills entries 10 to
        // 12. The figure refers to this page's arrays, so no part may be taken before EndExpected.
        RecordedPage& page = Page();
        m_expected = Glyphs{page.FontIndex(FontRecipe::Of(font)), page.glyphs.size(), count};
        page.glyphs.insert(page.glyphs.end(), glyphs, glyphs + count);
        page.positions.insert(page.positions.end(), positions, positions + count);
    }
    void ExpectText(const QFont& font, QPointF origin, const QString& text)
    {
        m_expected = Text{Page().FontIndex(FontRecipe::Of(font)), origin, text};
    }
    // Must follow every ExpectGlyphs or ExpectText. When the painter handed over no text item, as
    // for an empty text, this drops the announced figure, which would otherwise be taken for the
    // next text drawn.
    void EndExpected()
    {
        m_expected.reset();
        m_expectedTaken = false;
    }

    // Called when a painter starts on the recorder. A page not taken by then is lost, and the
    // state goes back to the defaults so that nothing carries over from the page before.
    bool begin(QPaintDevice*) override
    {
        m_page.reset(new RecordedPage);
        m_current = State();
        m_stateChanged = true;
        EndExpected();
        return true;
    }
    // The finished page stays in the engine until TakePage fetches it.
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // The painter reports only what changed, so the changes are gathered in m_current and Add
    // stores a copy when a figure needs it. A font change is not kept here, since text figures
    // name their own font.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        if (flags == 0) return;
        m_stateChanged = true;
        State& current = m_current;
        // The transform has to be taken before the clip: Clip maps the path through it, and both
        // may change in one call.
        if (flags & DirtyTransform) current.transform = state.transform();
        if (flags & DirtyPen) current.pen = OwnPen(state.pen());
        if (flags & DirtyBrush) current.brush = OwnBrush(state.brush());
        if (flags & DirtyBrushOrigin) current.brushOrigin = state.brushOrigin();
        if (flags & DirtyBackground) current.background = OwnBrush(state.backgroundBrush());
        if (flags & DirtyBackgroundMode) current.backgroundMode = state.backgroundMode();
        if (flags & DirtyHints) current.hints = state.renderHints();
        if (flags & DirtyCompositionMode) current.composition = state.compositionMode();
        if (flags & DirtyOpacity) current.opacity = state.opacity();
        if (flags & DirtyClipPath) {
            Clip(state.clipPath(), state.clipOperation(), state);
        } else if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            Clip(path, state.clipOperation(), state);
        } else if ((flags & DirtyClipEnabled) && current.clipEnabled != state.isClipEnabled()) {
            // Switching the clip off or on keeps its paths. The serial still has to change, as it
            // is all the replay compares.
            current.clipEnabled = state.isClipEnabled();
            ++current.clipSerial;
        }
    }

    void drawRects(const QRectF* rects, int count) override { Add(Rects{ListOf(rects, count)}); }
    void drawLines(const QLineF* lines, int count) override { Add(Lines{ListOf(lines, count)}); }
    void drawEllipse(const QRectF& rect) override { Add(Ellipse{rect}); }
    void drawPath(const QPainterPath& path) override { Add(Path{OwnPath(path)}); }
    void drawPoints(const QPointF* points, int count) override { Add(Points{ListOf(points, count)}); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override { Add(Polygon{ListOf(points, count), mode}); }
    // The pixmap is turned into an image on the drawing thread, since Qt ties pixmaps to the GUI
    // thread on some platforms while images may be used on others.
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        Add(Image{target, pixmap.toImage(), source, Qt::AutoColor});
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override
    {
        Add(Image{target, image, source, flags});
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // One text call can reach the engine as several items. The first one adds the announced
        // figure, which stands for the whole text, and the rest are skipped: a text split in three
        // is recorded once.
        if (m_expectedTaken) return;
        if (m_expected) {
            Add(std::move(*m_expected));
            // Moving the figure out leaves the optional still filled, so it is emptied explicitly.
            m_expected.reset();
            m_expectedTaken = true;
            return;
        }
        // Text the painter laid out itself: kept as its characters, drawn again from them.
        Add(Text{Page().FontIndex(FontRecipe::Of(item.font())), origin, item.text()});
    }

private:
    // A painter's begin() starts the page it draws on.
    RecordedPage& Page() { return *m_page; }

    // Paths are mapped to device coordinates at once, so a later transform does not move a clip
    // already set: a rectangle from 0 to 10 clipped under a shift by 5 is kept as 5 to 15.
    void Clip(const QPainterPath& path, Qt::ClipOperation operation, const QPaintEngineState& state)
    {
        State& current = m_current;
        current.clipEnabled = true;
        switch (operation) {
        case Qt::NoClip:
            current.clipEnabled = false;
            current.clips.clear();
            break;
        case Qt::ReplaceClip: current.clips.assign(1, current.transform.map(path)); break;
        case Qt::IntersectClip: current.clips.push_back(current.transform.map(path)); break;
        default:
            // A union is taken whole from the painter, which keeps the clip in its own terms.
            current.clips.assign(1, current.transform.map(state.painter()->clipPath()));
            break;
        }
        ++current.clipSerial;
    }

    // Stores the state only when it changed since the last figure, so changes that no figure
    // follows leave no entry. Three rectangles in one pen refer to state 0, and a line after a
    // change of pen to state 1.
    void Add(Figure figure)
    {
        RecordedPage& page = Page();
        if (m_stateChanged || page.states.empty()) {
            page.states.push_back(m_current);
            m_stateChanged = false;
        }
        page.ops.push_back(Op{static_cast<int>(page.states.size()) - 1, std::move(figure)});
    }

    PageRecorder& m_recorder;
    RecordedPagePtr m_page;
    State m_current;
    bool m_stateChanged = true;
    std::optional<Figure> m_expected;
    bool m_expectedTaken = false;
};

// Everything the recorder must know of the target is read here, once; measuring it later does not
// touch the target, which may by then be in use on the painting thread.
PageRecorder::PageRecorder(const QPaintDevice& target, std::optional<QPageLayout> paper)
    : m_engine(std::make_unique<RecordingEngine>(*this, FeaturesOf(target.paintEngine()))), m_paper(std::move(paper)),
      m_targetType(target.paintEngine() != nullptr ? target.paintEngine()->type() : QPaintEngine::Raster)
{
    m_metrics = {
        {PdmWidth, target.width()},
        {PdmHeight, target.height()},
        {PdmWidthMM, target.widthMM()},
        {PdmHeightMM, target.heightMM()},
        {PdmNumColors, target.colorCount()},
        {PdmDepth, target.depth()},
        {PdmDpiX, target.logicalDpiX()},
        {PdmDpiY, target.logicalDpiY()},
        {PdmPhysicalDpiX, target.physicalDpiX()},
        {PdmPhysicalDpiY, target.physicalDpiY()},
        {PdmDevicePixelRatio, static_cast<int>(target.devicePixelRatio())},
        {PdmDevicePixelRatioScaled, static_cast<int>(target.devicePixelRatio() * devicePixelRatioFScale())},
    };
}

// Defined here because destroying m_engine needs the complete RecordingEngine; the same holds for
// PageReplayer and its Faces.
PageRecorder::~PageRecorder() = default;

QPaintEngine* PageRecorder::paintEngine() const { return m_engine.get(); }

RecordedPagePtr PageRecorder::TakePage() { return m_engine->TakePage(); }

// Without a handler the page simply stays whole and comes out of TakePage. With one, what was
// drawn so far goes to it, unless there is nothing.
void PageRecorder::HandOverPart()
{
    if (!m_partHandler) return;
    if (RecordedPagePtr part = m_engine->TakePart()) m_partHandler(std::move(part));
}

// Answers from the values copied from the target; a metric not among them falls back to Qt's own
// default.
int PageRecorder::metric(PaintDeviceMetric metric) const
{
    const auto found = m_metrics.constFind(metric);
    return found != m_metrics.constEnd() ? *found : QPaintDevice::metric(metric);
}

namespace {

// Gives null for a painter that is not active or draws elsewhere. Other engines may call
// themselves User as well, so the type only rules out the rest cheaply and the cast decides.
RecordingEngine* RecordingEngineOf(const QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::User) return nullptr;
    return dynamic_cast<RecordingEngine*>(engine);
}

} // namespace

PageRecorder* RecorderOf(const QPainter& painter)
{
    const RecordingEngine* engine = RecordingEngineOf(painter);
    return engine != nullptr ? &engine->Recorder() : nullptr;
}

// For a recorder this is the type of the engine the page will end up on, so code that draws
// differently for, say, a PDF decides the same way while recording.
QPaintEngine::Type WritingEngineType(const QPainter& painter)
{
    if (const PageRecorder* recorder = RecorderOf(painter)) return recorder->TargetEngineType();
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr ? engine->type() : QPaintEngine::Raster;
}

void HandOverDrawnPart(QPainter& painter)
{
    if (PageRecorder* recorder = RecorderOf(painter)) recorder->HandOverPart();
}

// Draws glyphs at positions given in the painter's coordinates, the same way whether or not it is
// being recorded. `font` and `raw` must be the same face: the recording keeps only the recipe of
// `font`, and the replay opens a raw font from it and draws these glyph indexes with that.
void DrawGlyphs(QPainter& painter, const QFont& font, const QRawFont& raw, const quint32* glyphs, const QPointF* positions,
                int count)
{
    if (count <= 0 || !raw.isValid()) return;
    RecordingEngine* recording = RecordingEngineOf(painter);
    if (recording != nullptr) recording->ExpectGlyphs(font, glyphs, positions, count);
    QGlyphRun run;
    run.setRawFont(raw);
    // The run only points to the caller's arrays, which must stay valid until it is drawn.
    run.setRawData(glyphs, positions, count);
    painter.drawGlyphRun(QPointF(), run);
    if (recording != nullptr) recording->EndExpected();
}

void DrawPlainText(QPainter& painter, QPointF origin, const QString& text)
{
    RecordingEngine* recording = RecordingEngineOf(painter);
    if (recording != nullptr) recording->ExpectText(painter.font(), origin, text);
    painter.drawText(origin, text);
    if (recording != nullptr) recording->EndExpected();
}

// Gives the page's glyph figures in drawing order, each with the transform it was drawn under.
// Figures kept as text are left out. The indexes and positions are copied, so the runs may outlive
// the page.
std::vector<PlacedGlyphRun> GlyphRunsOf(const RecordedPage& page)
{
    std::vector<QRawFont> faces;
    faces.reserve(page.fonts.size());
    for (const FontRecipe& recipe : page.fonts) faces.push_back(QRawFont::fromFont(recipe.ToFont()));
    std::vector<PlacedGlyphRun> runs;
    for (const Op& op : page.ops) {
        const auto* glyphs = std::get_if<Glyphs>(&op.figure);
        if (glyphs == nullptr) continue;
        QGlyphRun run;
        run.setRawFont(faces[static_cast<std::size_t>(glyphs->font)]);
        const auto first = static_cast<qsizetype>(glyphs->first);
        run.setGlyphIndexes(QList<quint32>(page.glyphs.begin() + first, page.glyphs.begin() + first + glyphs->count));
        run.setPositions(QList<QPointF>(page.positions.begin() + first, page.positions.begin() + first + glyphs->count));
        runs.push_back({page.states[static_cast<std::size_t>(op.state)].transform, run});
    }
    return runs;
}

// Kept from page to page and keyed by recipe, because the same font can have a different index in
// each page.
struct PageReplayer::Faces {
    QHash<FontRecipe, QRawFont> raw;
    QHash<FontRecipe, QFont> fonts;
};

PageReplayer::PageReplayer() : m_faces(std::make_unique<Faces>()) {}
PageReplayer::~PageReplayer() = default;

namespace {

void ApplyClip(QPainter& painter, const State& state)
{
    if (!state.clipEnabled || state.clips.empty()) {
        painter.setClipping(false);
        return;
    }
    // The clips are in device coordinates, so they are set without a transform. This leaves the
    // identity behind, and the caller has to set the state's own transform afterwards.
    painter.setWorldTransform(QTransform());
    painter.setClipPath(state.clips.front(), Qt::ReplaceClip);
    for (std::size_t i = 1; i < state.clips.size(); ++i) painter.setClipPath(state.clips[i], Qt::IntersectClip);
}

// Sets what differs from the state last set, or everything when none was.
void ApplyState(QPainter& painter, const State& state, const State* last)
{
    const bool all = last == nullptr;
    // Comparing the serials saves comparing the paths. They count within one recording only, which
    // is enough because `last` is null at the start of each page.
    const bool clipChanged = all || state.clipSerial != last->clipSerial;
    if (clipChanged) ApplyClip(painter, state);
    // Also needed after a new clip when the transform is unchanged, as ApplyClip may have reset
    // it.
    if (clipChanged || state.transform != last->transform) painter.setWorldTransform(state.transform);
    if (all || state.pen != last->pen) painter.setPen(state.pen);
    if (all || state.brush != last->brush) painter.setBrush(state.brush);
    if (all || state.brushOrigin != last->brushOrigin) painter.setBrushOrigin(state.brushOrigin);
    if (all || state.background != last->background) painter.setBackground(state.background);
    if (all || state.backgroundMode != last->backgroundMode) painter.setBackgroundMode(state.backgroundMode);
    if (all || state.hints != last->hints) {
        // setRenderHints changes only the hints it is given, so those missing from the state are
        // switched off first. Going from antialiasing with smooth pixmaps to antialiasing alone,
        // this call turns smooth pixmaps off.
        painter.setRenderHints(~state.hints, false);
        painter.setRenderHints(state.hints, true);
    }
    if (all || state.composition != last->composition) painter.setCompositionMode(state.composition);
    if (all || state.opacity != last->opacity) painter.setOpacity(state.opacity);
}

// Picks the painter call that matches the mode the engine was given. A polyline stays open and is
// not filled, unlike the other three.
void DrawPolygon(QPainter& painter, const Polygon& polygon)
{
    const QPointF* points = polygon.points.data();
    const int count = static_cast<int>(polygon.points.size());
    switch (polygon.mode) {
    case QPaintEngine::OddEvenMode: painter.drawPolygon(points, count, Qt::OddEvenFill); break;
    case QPaintEngine::WindingMode: painter.drawPolygon(points, count, Qt::WindingFill); break;
    case QPaintEngine::ConvexMode: painter.drawConvexPolygon(points, count); break;
    case QPaintEngine::PolylineMode: painter.drawPolyline(points, count); break;
    }
}

} // namespace

// The painter must be active already, and it is left in the page's last state. Adding a sheet for
// a new page is the caller's task.
void PageReplayer::Replay(const RecordedPage& page, QPainter& painter)
{
    // The page's faces, opened on this thread when first drawn.
    std::vector<const QRawFont*> raws(page.fonts.size(), nullptr);
    std::vector<const QFont*> fonts(page.fonts.size(), nullptr);
    const auto opened = [&page](auto& cache, auto& seen, int index, auto open) -> const auto& {
        auto& face = seen[static_cast<std::size_t>(index)];
        if (face == nullptr) {
            const FontRecipe& recipe = page.fonts[static_cast<std::size_t>(index)];
            auto found = cache.find(recipe);
            if (found == cache.end()) found = cache.insert(recipe, open(recipe));
            face = &*found;
        }
        return *face;
    };
    const auto rawFont = [&](int index) -> const QRawFont& {
        return opened(m_faces->raw, raws, index, [](const FontRecipe& recipe) { return QRawFont::fromFont(recipe.ToFont()); });
    };
    const auto textFont = [&](int index) -> const QFont& {
        return opened(m_faces->fonts, fonts, index, [](const FontRecipe& recipe) { return recipe.ToFont(); });
    };

    // Every state is set whole at the first figure, so whatever the painter held before does not
    // matter, and giving it back would cost a PDF engine its state written out again.
    const State* last = nullptr;
    int lastIndex = -1;
    QGlyphRun run;
    for (const Op& op : page.ops) {
        // Ops in the same state follow one another, so comparing with the index before is enough
        // to set each state once.
        if (op.state != lastIndex) {
            const State& state = page.states[static_cast<std::size_t>(op.state)];
            ApplyState(painter, state, last);
            last = &state;
            lastIndex = op.state;
        }
        std::visit(Overloaded{
                       [&](const Rects& f) { painter.drawRects(f.rects.data(), static_cast<int>(f.rects.size())); },
                       [&](const Lines& f) { painter.drawLines(f.lines.data(), static_cast<int>(f.lines.size())); },
                       [&](const Ellipse& f) { painter.drawEllipse(f.rect); },
                       [&](const Path& f) { painter.drawPath(f.path); },
                       [&](const Points& f) { painter.drawPoints(f.points.data(), static_cast<int>(f.points.size())); },
                       [&](const Polygon& f) { DrawPolygon(painter, f); },
                       [&](const Image& f) { painter.drawImage(f.target, f.image, f.source, f.flags); },
                       [&](const Glyphs& f) {
                           run.setRawFont(rawFont(f.font));
                           // The run reads straight from the page's arrays without a copy, so the
                           // page has to outlive the drawing call.
                           run.setRawData(page.glyphs.data() + f.first, page.positions.data() + f.first, f.count);
                           painter.drawGlyphRun(QPointF(), run);
                       },
                       [&](const Text& f) {
                           painter.setFont(textFont(f.font));
                           painter.drawText(f.origin, f.text);
                       },
                   },
                   op.figure);
    }
}
