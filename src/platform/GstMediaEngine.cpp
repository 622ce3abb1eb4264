#include "platform/GstMediaEngine.h"

#include "platform/GstPlaybin.h"

#include <QTimer>
#include <QUrl>
#include <chrono>
#include <future>
#include <gst/gst.h>
#include <mutex>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Often enough that an ended or failed entry reads 0 long before the next 3 s poll,
// and that video frames are shown at a usable rate.
constexpr auto kBusPollInterval = 20ms;
constexpr double kNanosPerSecond = 1e9;
// Stopped playbins kept for reuse: entries back to back alternate between two, since the last one
// may still be stopping when the next entry opens.
constexpr std::size_t kMaxSpares = 2;
// How long the destructor lets the playbins' workers finish bringing them to NULL.
constexpr auto kExitGrace = 2s;

void InitGstreamerOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

QString ErrorText(GstMessage* message)
{
    GError* error = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    const char* source = GST_MESSAGE_SRC_NAME(message);
    if (source)
        text += QStringLiteral(" [%1]").arg(QString::fromUtf8(source));
    if (error)
        g_error_free(error);
    g_free(debug);
    return text;
}

bool IsSettledIn(GstElement* element, GstState wanted)
{
    GstState current = GST_STATE_VOID_PENDING;
    GstState pending = GST_STATE_VOID_PENDING;
    return gst_element_get_state(element, &current, &pending, 0) == GST_STATE_CHANGE_SUCCESS &&
           current == wanted;
}

} // namespace

struct GstMediaEngine::Impl {
    QString audioSink;
    QString videoSink;
    QString device; // an output's sink name: audio only, into that sink
    QString server;
    std::shared_ptr<GstPlaybin::Workers> workers = std::make_shared<GstPlaybin::Workers>();
    std::shared_ptr<GstPlaybin> current;             // the open entry's playbin
    std::vector<std::shared_ptr<GstPlaybin>> spares; // stopped, ready for the next entry
    // Stopped but perhaps not yet at NULL (or stuck opening): reused once idle.
    std::vector<std::shared_ptr<GstPlaybin>> stopping;
    // GStreamer's initialisation and the first playbin, made on a thread of their own once Prepare
    // asks: on a new account the plugin registry is scanned first (half a second), and the window
    // must not wait. Valid until its playbin has joined the spares.
    std::future<std::shared_ptr<GstPlaybin>> firstPlaybin;
    bool prepared = false; // the first playbin was asked for
    QString pendingUri;    // an entry opened before that was done, started once it is
    QTimer busTimer;
    QTimer openTimer;
    std::chrono::milliseconds openLimit = kOpenLimit;
    bool active = false;
    bool paused = false;
    bool playingTold = false; // Playing was signalled for the open entry
    QString error;
    VideoFrame frame;
    int videoWidth = 0;
    int videoHeight = 0;

    void ApplyFrameSize() const
    {
        if (current)
            current->SetFrameSize(videoWidth, videoHeight);
    }

    bool Ready()
    {
        if (!prepared)
            return false;
        if (firstPlaybin.valid()) {
            if (firstPlaybin.wait_for(0s) != std::future_status::ready)
                return false;
            spares.push_back(firstPlaybin.get());
        }
        return true;
    }

    void Begin(const QString& uri)
    {
        current = TakePlaybin();
        playingTold = false;
        ApplyFrameSize();
        current->Start(uri, paused ? GST_STATE_PAUSED : GST_STATE_PLAYING);
    }

    // A stopped playbin if one is ready, else a new one; never waits for a stopping one.
    std::shared_ptr<GstPlaybin> TakePlaybin()
    {
        for (auto it = stopping.begin(); it != stopping.end();) {
            if ((*it)->Idle()) {
                if (spares.size() < kMaxSpares)
                    spares.push_back(*it);
                else
                    (*it)->Retire();
                it = stopping.erase(it);
            } else {
                ++it;
            }
        }
        if (spares.empty())
            return GstPlaybin::Create(audioSink, videoSink, workers, device, server);
        std::shared_ptr<GstPlaybin> playbin = std::move(spares.back());
        spares.pop_back();
        return playbin;
    }

    void Stop()
    {
        if (current) {
            current->Stop();
            stopping.push_back(std::move(current));
            current.reset();
        }
        pendingUri.clear();
        active = false;
        paused = false;
        frame = VideoFrame{};
    }

    bool PullFrame() { return current && current->PullFrame(&frame); }
};

QString GstMediaEngine::DefaultAudioSink()
{
    return QStringLiteral("autoaudiosink");
}

QString GstMediaEngine::DefaultVideoSink()
{
    return QStringLiteral("videoconvert ! videoscale add-borders=true ! capsfilter name=framesize "
                          "caps=video/x-raw,format=RGB,pixel-aspect-ratio=1/1 ! "
                          "appsink name=frames max-buffers=1 drop=true sync=true");
}

QString GstMediaEngine::EntryToUri(const QString& entry)
{
    if (entry.contains(QLatin1String("://")))
        return entry;
    return QUrl::fromLocalFile(entry).toString(QUrl::FullyEncoded);
}

GstMediaEngine::GstMediaEngine(QString audioSink, QString videoSink, QObject* parent)
    : GstMediaEngine(std::move(audioSink), std::move(videoSink), QString(), QString(), parent)
{
}

GstMediaEngine::GstMediaEngine(QString audioSink, QString videoSink, QString device, QString server,
                               QObject* parent)
    : MediaEngine(parent), d(std::make_unique<Impl>())
{
    d->audioSink = std::move(audioSink);
    d->videoSink = std::move(videoSink);
    d->device = std::move(device);
    d->server = std::move(server);
    d->busTimer.setInterval(kBusPollInterval);
    d->openTimer.setSingleShot(true);
    connect(&d->busTimer, &QTimer::timeout, this, [this] { PollBus(); });
    connect(&d->openTimer, &QTimer::timeout, this, [this] { OnOpenTimeout(); });
}

GstMediaEngine::~GstMediaEngine()
{
    d->busTimer.stop();
    d->openTimer.stop();
    d->Stop();
    if (d->firstPlaybin.valid())
        d->firstPlaybin.wait();
    d->Ready();
    for (auto& playbin : d->spares)
        d->stopping.push_back(std::move(playbin));
    d->spares.clear();
    for (const auto& playbin : d->stopping)
        playbin->Retire();
    d->stopping.clear();
    // Let the workers bring their playbins to NULL, but never wait on one stuck opening.
    std::unique_lock lock(d->workers->mutex);
    d->workers->done.wait_for(lock, kExitGrace, [this] { return d->workers->running == 0; });
}

void GstMediaEngine::Prepare()
{
    if (d->prepared)
        return;
    d->prepared = true;
    d->firstPlaybin =
        std::async(std::launch::async, [audio = d->audioSink, video = d->videoSink, workers = d->workers,
                                        device = d->device, server = d->server] {
            InitGstreamerOnce();
            return GstPlaybin::Create(audio, video, workers, device, server);
        });
}

void GstMediaEngine::Open(const QString& entry, bool startPaused)
{
    d->Stop();
    d->openTimer.stop();
    d->error.clear();
    const QString uri = EntryToUri(entry);
    if (entry.isEmpty() || uri.isEmpty()) {
        d->error = QStringLiteral("empty entry");
        Q_EMIT Failed(d->error);
        return;
    }
    d->active = true;
    d->paused = startPaused;
    Prepare();
    if (d->Ready())
        d->Begin(uri);
    else
        d->pendingUri = uri; // the bus poll starts it; the open limit counts from now
    d->openTimer.start(d->openLimit);
    d->busTimer.start();
}

void GstMediaEngine::Close()
{
    d->busTimer.stop();
    d->openTimer.stop();
    d->Stop();
}

bool GstMediaEngine::IsActive() const
{
    return d->active;
}

double GstMediaEngine::Position() const
{
    gint64 position = 0;
    // Before preroll the position is unknown anyway, and the source may still be opening.
    if (!d->current || !d->current->Prerolled() ||
        !gst_element_query_position(d->current->Element(), GST_FORMAT_TIME, &position) || position < 0)
        return 0.0;
    return static_cast<double>(position) / kNanosPerSecond;
}

double GstMediaEngine::Duration() const
{
    gint64 duration = 0;
    if (!d->current || !d->current->Prerolled() ||
        !gst_element_query_duration(d->current->Element(), GST_FORMAT_TIME, &duration) || duration < 0)
        return 0.0;
    return static_cast<double>(duration) / kNanosPerSecond;
}

void GstMediaEngine::SetPaused(bool paused)
{
    if (!d->active || d->paused == paused)
        return;
    d->paused = paused;
    if (d->current)
        d->current->SetState(paused ? GST_STATE_PAUSED : GST_STATE_PLAYING);
}

bool GstMediaEngine::IsPaused() const
{
    return d->paused;
}

QString GstMediaEngine::ErrorReason() const
{
    return d->error;
}

void GstMediaEngine::SetVideoSize(int width, int height)
{
    if (width == d->videoWidth && height == d->videoHeight)
        return;
    d->videoWidth = width;
    d->videoHeight = height;
    d->ApplyFrameSize();
}

VideoFrame GstMediaEngine::LastFrame() const
{
    return d->frame;
}

void GstMediaEngine::SetOpenLimit(std::chrono::milliseconds limit)
{
    d->openLimit = limit;
}

QString GstMediaEngine::OpenTimeoutReason(std::chrono::milliseconds limit)
{
    return QStringLiteral("did not open within %1 s").arg(static_cast<double>(limit.count()) / 1000.0);
}

void GstMediaEngine::Fail(const QString& reason)
{
    Close();
    d->error = reason;
    Q_EMIT Failed(reason);
}

void GstMediaEngine::OnOpenTimeout()
{
    if (d->active && (!d->current || !d->current->Prerolled()))
        Fail(OpenTimeoutReason(d->openLimit));
}

void GstMediaEngine::PollBus()
{
    if (!d->current && !d->pendingUri.isEmpty() && d->Ready())
        d->Begin(std::exchange(d->pendingUri, QString()));
    if (!d->current)
        return;
    GstElement* playbin = d->current->Element();
    GstBus* bus = gst_element_get_bus(playbin);
    bool ended = false;
    bool playing = false;
    QString failure;
    while (d->active && !ended && failure.isEmpty()) {
        GstMessage* message = gst_bus_pop(bus);
        if (!message)
            break;
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_EOS:
            ended = true;
            break;
        case GST_MESSAGE_ERROR:
            failure = ErrorText(message);
            break;
        case GST_MESSAGE_STATE_CHANGED:
            if (GST_MESSAGE_SRC(message) == GST_OBJECT(playbin)) {
                GstState state = GST_STATE_VOID_PENDING;
                gst_message_parse_state_changed(message, nullptr, &state, nullptr);
                playing = playing || state == GST_STATE_PLAYING;
            }
            break;
        case GST_MESSAGE_CLOCK_LOST:
            // The audio output changed under us: take a fresh clock, unless a state change
            // is still under way (changing state inside one can leave it stuck).
            if (!d->paused && IsSettledIn(playbin, GST_STATE_PLAYING)) {
                d->current->SetState(GST_STATE_PAUSED);
                d->current->SetState(GST_STATE_PLAYING);
            }
            break;
        default:
            // Buffering is left to the sinks, which wait for data: pausing on it raced with
            // the opening state change and could leave an entry stuck, never ending.
            break;
        }
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    // Only told (the log notes a late start), so it may go out before the others.
    if (playing && d->active && !std::exchange(d->playingTold, true)) {
        Q_EMIT Playing();
        if (!d->current)
            return;
    }
    // The reason of a refused start is normally on the bus already; this is the fallback.
    if (failure.isEmpty() && !ended && d->active && d->current->StartResult() == GST_STATE_CHANGE_FAILURE)
        failure = QStringLiteral("could not start playing");

    // Signals go out last: a receiver may open the next entry at once.
    if (!failure.isEmpty()) {
        Fail(failure);
        return;
    }
    if (ended) {
        Close();
        Q_EMIT Ended();
        return;
    }
    if (d->active && d->current->Prerolled())
        d->openTimer.stop();
    if (d->PullFrame())
        Q_EMIT FrameReady();
    if (!d->active)
        d->busTimer.stop();
}

std::unique_ptr<GstMediaEngine> GstMediaEngine::ForOutput(const QString& sinkName, const QString& server)
{
    // The default output as the default engine plays it, but with no window for a video's picture.
    std::unique_ptr<GstMediaEngine> engine(
        sinkName.isEmpty()
            ? new GstMediaEngine(DefaultAudioSink(), QStringLiteral("fakesink sync=true"), QString(), server)
            : new GstMediaEngine(QString(), QString(), sinkName, server));
    engine->Prepare();
    return engine;
}
