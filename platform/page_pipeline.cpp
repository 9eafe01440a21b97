#include "platform/page_pipeline.h"

#include "platform/page_recording.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Pages come in parts. Enough parts for the painting thread not to wait while the drawing one
// lays out a page slowly: a page whose texts take sizes not used before costs it the new sizes'
// fonts, some ten milliseconds, while a page is painted in about half of one. A drawing thread
// that found the queue full waits until a quarter of it is painted, so that the two threads do
// not wake each other for every part. A stopped job drops what is queued unpainted.
constexpr std::size_t kPartsAhead = 64;
constexpr std::size_t kPartsAheadWhenWoken = kPartsAhead * 3 / 4;

// The pages drawn and not painted yet, handed from the drawing thread to the painting one, and
// the painted ones handed back: they go on the thread whose heap they came from.
class PageQueue {
public:
    // Waits for room; false once the painting thread has given up.
    bool Push(RecordedPagePtr page)
    {
        std::vector<RecordedPagePtr> painted;
        std::unique_lock lock(m_mutex);
        if (m_pages.size() >= kPartsAhead && !m_failed) {
            m_drawerWaits = true;
            m_room.wait(lock, [this] { return m_pages.size() <= kPartsAheadWhenWoken || m_failed; });
            m_drawerWaits = false;
        }
        painted.swap(m_painted);
        if (m_failed) return false;
        m_pages.push_back(std::move(page));
        if (m_painterWaits) m_arrived.notify_one();
        lock.unlock();
        return true;
    }
    // Takes back the page painted last and gives the next one, or null once the job is over.
    RecordedPagePtr Pop(RecordedPagePtr painted)
    {
        std::unique_lock lock(m_mutex);
        if (painted) m_painted.push_back(std::move(painted));
        if (m_pages.empty() && !m_closed) {
            m_painterWaits = true;
            m_arrived.wait(lock, [this] { return !m_pages.empty() || m_closed; });
            m_painterWaits = false;
        }
        if (m_pages.empty()) return nullptr;
        RecordedPagePtr page = std::move(m_pages.front());
        m_pages.pop_front();
        if (m_drawerWaits && m_pages.size() <= kPartsAheadWhenWoken) m_room.notify_one();
        return page;
    }
    // No more pages come; a stopped job drops the pages still waiting, but finishes the one being
    // painted.
    void Close(bool drop)
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        if (drop) {
            const auto next = std::find_if(m_pages.begin(), m_pages.end(), [](const RecordedPagePtr& page) { return BeginsPage(*page); });
            m_pages.erase(next, m_pages.end());
        }
        m_arrived.notify_one();
    }
    void Fail()
    {
        std::lock_guard lock(m_mutex);
        m_failed = true;
        m_room.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::condition_variable m_room;
    std::deque<RecordedPagePtr> m_pages;
    std::vector<RecordedPagePtr> m_painted;
    bool m_painterWaits = false;
    bool m_drawerWaits = false;
    bool m_closed = false;
    bool m_failed = false;
};

// Paints the queued pages until the queue closes; false when the device failed.
bool PaintQueuedPages(QPagedPaintDevice& device, QPainter& painter, PageQueue& queue)
{
    PageReplayer replayer;
    bool firstPage = true;
    RecordedPagePtr page;
    while ((page = queue.Pop(std::move(page)))) {
        if (BeginsPage(*page) && !firstPage && !device.newPage()) {
            queue.Fail();
            return false;
        }
        firstPage = false;
        replayer.Replay(*page, painter);
    }
    return true;
}

} // namespace

bool PaintPagesAside(QPagedPaintDevice& device, int first, int last, const PageDrawing& draw, const PageGate& goOn)
{
    PageRecorder recorder(device, device.pageLayout());
    PageQueue queue;
    bool handedOver = true;
    recorder.SetPartHandler([&](RecordedPagePtr part) { handedOver = queue.Push(std::move(part)) && handedOver; });
    std::promise<bool> begun;
    std::future<bool> painting = begun.get_future();
    bool painted = false;
    std::thread painter([&] {
        QPainter devicePainter;
        const bool active = devicePainter.begin(&device);
        begun.set_value(active);
        if (!active) return;
        const bool pagesPainted = PaintQueuedPages(device, devicePainter, queue);
        painted = devicePainter.end() && pagesPainted;
    });
    // However this thread leaves, the painting thread is told and waited for.
    bool stopped = true;
    struct Finish {
        PageQueue& queue;
        std::thread& painter;
        const bool& stopped;
        ~Finish()
        {
            queue.Close(stopped);
            painter.join();
        }
    };
    {
        const Finish finish{queue, painter, stopped};
        if (!painting.get()) return false;
        stopped = false;
        for (int page = first; page <= last; ++page) {
            stopped = goOn && !goOn(page);
            if (stopped) break;
            {
                QPainter recording(&recorder);
                draw(recording, page);
            }
            if (!queue.Push(recorder.TakePage()) || !handedOver) break;
        }
    }
    return painted && !stopped;
}
