#pragma once

// A page's drawing kept as the calls a paint engine receives, to be painted later, on another
// thread, onto the device it was meant for: a print job lays out its next page while the device's
// own engine (a PDF writer's, a printer's) compresses and writes the one before it.
//
// A recording shares what it is handed as Qt shares it, so a page may draw only images that own
// their pixels or outlive the replay; pens, brushes and paths are copied, since Qt fills in parts
// of them lazily when they are read. Fonts are never shared between threads: a recording keeps a
// font's description, and the replay opens the same face on its own thread.

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class RecordingEngine;
struct RecordedPage;
// Frees a page on whichever thread holds it.
struct RecordedPageDeleter {
    void operator()(RecordedPage* page) const;
};
using RecordedPagePtr = std::unique_ptr<RecordedPage, RecordedPageDeleter>;

// What opens a face again on another thread.
struct FontRecipe {
    QStringList families;
    int pixelSize = -1;
    qreal pointSize = -1;
    int weight = QFont::Normal;
    int style = QFont::StyleNormal;
    int stretch = QFont::AnyStretch;
    int styleHint = QFont::AnyStyle;
    int styleStrategy = QFont::PreferDefault;
    int hinting = QFont::PreferDefaultHinting;
    QString styleName;
    bool kerning = true;
    bool fixedPitch = false;

    static FontRecipe Of(const QFont& font);
    // A font of its own, shared with no other thread's. Without lines over, under or through
    // the text: the painter draws those apart, and a recording keeps them apart.
    QFont ToFont() const;
    bool operator==(const FontRecipe&) const = default;
};
size_t qHash(const FontRecipe& recipe, size_t seed = 0);

// A device that measures as its target does and records what is painted on it, one page for
// each time a painter begins and ends on it.
class PageRecorder : public QPaintDevice {
public:
    explicit PageRecorder(const QPaintDevice& target, std::optional<QPageLayout> paper = std::nullopt);
    ~PageRecorder() override;
    PageRecorder(const PageRecorder&) = delete;
    PageRecorder& operator=(const PageRecorder&) = delete;

    QPaintEngine* paintEngine() const override;
    // The page recorded since the last one was taken.
    RecordedPagePtr TakePage();
    // Who paints the pages may take what a page has drawn so far while the rest is drawn.
    using PartHandler = std::function<void(RecordedPagePtr part)>;
    void SetPartHandler(PartHandler handler) { m_partHandler = std::move(handler); }
    void HandOverPart();
    // The paper of a target that prints on paper.
    const std::optional<QPageLayout>& Paper() const { return m_paper; }
    // The engine of the target the recording will be painted on.
    QPaintEngine::Type TargetEngineType() const { return m_targetType; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<RecordingEngine> m_engine;
    PartHandler m_partHandler;
    std::optional<QPageLayout> m_paper;
    QPaintEngine::Type m_targetType;
    QHash<int, int> m_metrics;
};

// The recorder the painter paints on, or null.
PageRecorder* RecorderOf(const QPainter& painter);
// The type of the engine that will write what the painter draws: for a recording, its target's.
QPaintEngine::Type WritingEngineType(const QPainter& painter);
// Lets the device start painting what the page has drawn so far, when the painter records and
// whoever paints its pages takes parts of them.
void HandOverDrawnPart(QPainter& painter);
// Whether a recording begins a page, or goes on with a part of one taken before it.
bool BeginsPage(const RecordedPage& page);

// Glyphs of a face made with QRawFont::fromFont(font), at their positions, in the painter's pen.
// A recording keeps them as glyphs.
void DrawGlyphs(QPainter& painter, const QFont& font, const QRawFont& raw, const quint32* glyphs, const QPointF* positions,
                int count);
// Text laid out from its baseline origin in the painter's font; a recording keeps the text.
void DrawPlainText(QPainter& painter, QPointF origin, const QString& text);

// A glyph run of a recorded page, its face opened on the thread that asked for it, and the
// transform it is drawn in.
struct PlacedGlyphRun {
    QTransform transform;
    QGlyphRun run;
};
// The glyph runs the page draws, in its order: what its texts are to the device's engine.
std::vector<PlacedGlyphRun> GlyphRunsOf(const RecordedPage& page);

// Paints recorded pages on one thread, opening each face there once.
class PageReplayer {
public:
    PageReplayer();
    ~PageReplayer();
    PageReplayer(const PageReplayer&) = delete;
    PageReplayer& operator=(const PageReplayer&) = delete;

    // Paints the page as it was drawn on the recorder, leaving the painter in the page's last state.
    void Replay(const RecordedPage& page, QPainter& painter);

private:
    struct Faces;
    std::unique_ptr<Faces> m_faces;
};
