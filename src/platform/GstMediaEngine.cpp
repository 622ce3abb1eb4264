#include "platform/GstMediaEngine.h"

#include <QTimer>
#include <QUrl>
#include <chrono>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video-info.h>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// Often enough that an ended or failed entry reads 0 long before the next 3 s poll,
// and that video frames are shown at a usable rate.
constexpr auto kBusPollInterval = 20ms;
constexpr double kNanosPerSecond = 1e9;

void InitGstreamerOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

GstElement* MakeSink(const QString& description, const char* what)
{
    if (description.isEmpty())
        return nullptr;
    GError* error = nullptr;
    GstElement* bin = gst_parse_bin_from_description(description.toUtf8().constData(), TRUE, &error);
    if (error) {
        qWarning("media engine: %s sink '%s' unusable: %s", what, qPrintable(description), error->message);
        g_error_free(error);
        if (bin)
            gst_object_unref(bin);
        return nullptr;
    }
    return bin;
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
    GstElement* playbin = nullptr;
    GstElement* frames = nullptr;    // appsink inside the video sink, owned by playbin
    GstElement* frameSize = nullptr; // capsfilter in front of it, owned by playbin
    QTimer busTimer;
    bool active = false;
    bool paused = false;
    QString error;
    VideoFrame frame;
    int videoWidth = 0;
    int videoHeight = 0;

    void ApplyFrameSize() const
    {
        if (!frameSize)
            return;
        GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB",
                                            "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
        if (videoWidth > 0 && videoHeight > 0)
            gst_caps_set_simple(caps, "width", G_TYPE_INT, videoWidth, "height", G_TYPE_INT, videoHeight,
                                nullptr);
        g_object_set(frameSize, "caps", caps, nullptr);
        gst_caps_unref(caps);
    }

    void Stop()
    {
        // NULL flushes the bus, so nothing of this entry is read after it.
        gst_element_set_state(playbin, GST_STATE_NULL);
        active = false;
        paused = false;
        frame = VideoFrame{};
    }

    bool PullFrame()
    {
        if (!frames)
            return false;
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(frames), 0);
        if (!sample)
            return false;
        GstVideoInfo info;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        bool got = false;
        if (buffer && gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
            gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            frame.width = GST_VIDEO_INFO_WIDTH(&info);
            frame.height = GST_VIDEO_INFO_HEIGHT(&info);
            frame.stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
            const auto needed = static_cast<gsize>(frame.stride) * static_cast<gsize>(frame.height);
            if (map.size >= needed) {
                frame.rgb =
                    QByteArray(reinterpret_cast<const char*>(map.data), static_cast<qsizetype>(needed));
                got = true;
            }
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(sample);
        return got;
    }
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
    : MediaEngine(parent), d(std::make_unique<Impl>())
{
    InitGstreamerOnce();
    d->playbin = gst_element_factory_make("playbin", nullptr);
    if (!d->playbin)
        qFatal("media engine: GStreamer's playbin is missing (gstreamer1.0-plugins-base)");
    gst_object_ref_sink(d->playbin);
    // The only volume this program handles is the master volume.
    g_object_set(d->playbin, "volume", 1.0, nullptr);
    if (GstElement* audio = MakeSink(audioSink, "audio"))
        g_object_set(d->playbin, "audio-sink", audio, nullptr);
    if (GstElement* video = MakeSink(videoSink, "video")) {
        if (GST_IS_BIN(video)) {
            d->frames = gst_bin_get_by_name(GST_BIN(video), "frames");
            d->frameSize = gst_bin_get_by_name(GST_BIN(video), "framesize");
            // playbin keeps them alive; we only borrow.
            if (d->frames)
                gst_object_unref(d->frames);
            if (d->frameSize)
                gst_object_unref(d->frameSize);
        }
        g_object_set(d->playbin, "video-sink", video, nullptr);
    }
    d->busTimer.setInterval(kBusPollInterval);
    connect(&d->busTimer, &QTimer::timeout, this, [this] { PollBus(); });
}

GstMediaEngine::~GstMediaEngine()
{
    d->busTimer.stop();
    gst_element_set_state(d->playbin, GST_STATE_NULL);
    gst_object_unref(d->playbin);
}

void GstMediaEngine::Open(const QString& entry, bool startPaused)
{
    d->Stop();
    d->error.clear();
    const QString uri = EntryToUri(entry);
    if (entry.isEmpty() || uri.isEmpty()) {
        d->error = QStringLiteral("empty entry");
        Q_EMIT Failed(d->error);
        return;
    }
    g_object_set(d->playbin, "uri", uri.toUtf8().constData(), nullptr);
    d->active = true;
    d->paused = startPaused;
    const GstStateChangeReturn result =
        gst_element_set_state(d->playbin, startPaused ? GST_STATE_PAUSED : GST_STATE_PLAYING);
    d->busTimer.start();
    if (result == GST_STATE_CHANGE_FAILURE) {
        // The reason is normally already on the bus; read it now rather than 20 ms later.
        PollBus();
        if (d->active)
            Fail(QStringLiteral("could not start playing"));
    }
}

void GstMediaEngine::Close()
{
    d->busTimer.stop();
    d->Stop();
}

bool GstMediaEngine::IsActive() const
{
    return d->active;
}

double GstMediaEngine::Position() const
{
    gint64 position = 0;
    if (!d->active || !gst_element_query_position(d->playbin, GST_FORMAT_TIME, &position) || position < 0)
        return 0.0;
    return static_cast<double>(position) / kNanosPerSecond;
}

double GstMediaEngine::Duration() const
{
    gint64 duration = 0;
    if (!d->active || !gst_element_query_duration(d->playbin, GST_FORMAT_TIME, &duration) || duration < 0)
        return 0.0;
    return static_cast<double>(duration) / kNanosPerSecond;
}

void GstMediaEngine::SetPaused(bool paused)
{
    if (!d->active || d->paused == paused)
        return;
    d->paused = paused;
    gst_element_set_state(d->playbin, paused ? GST_STATE_PAUSED : GST_STATE_PLAYING);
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

void GstMediaEngine::Fail(const QString& reason)
{
    d->busTimer.stop();
    d->Stop();
    d->error = reason;
    Q_EMIT Failed(reason);
}

void GstMediaEngine::PollBus()
{
    GstBus* bus = gst_element_get_bus(d->playbin);
    bool ended = false;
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
        case GST_MESSAGE_CLOCK_LOST:
            // The audio output changed under us: take a fresh clock, unless a state change
            // is still under way (changing state inside one can leave it stuck).
            if (!d->paused && IsSettledIn(d->playbin, GST_STATE_PLAYING)) {
                gst_element_set_state(d->playbin, GST_STATE_PAUSED);
                gst_element_set_state(d->playbin, GST_STATE_PLAYING);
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

    // Signals go out last: a receiver may open the next entry at once.
    if (!failure.isEmpty()) {
        Fail(failure);
        return;
    }
    if (ended) {
        d->busTimer.stop();
        d->Stop();
        Q_EMIT Ended();
        return;
    }
    if (d->PullFrame())
        Q_EMIT FrameReady();
    if (!d->active)
        d->busTimer.stop();
}

std::unique_ptr<GstMediaEngine> GstMediaEngine::ForOutput(const QString& sinkName, const QString& server)
{
    auto engine = std::make_unique<GstMediaEngine>(QString(), QString());
    GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink)
        qFatal("media engine: GStreamer's pulsesink is missing (gstreamer1.0-plugins-good)");
    g_object_set(sink, "device", sinkName.toUtf8().constData(), nullptr);
    if (!server.isEmpty())
        g_object_set(sink, "server", server.toUtf8().constData(), nullptr);
    g_object_set(engine->d->playbin, "audio-sink", sink, nullptr);
    // Video and subtitles of an entry are not decoded at all: an output has no screen.
    constexpr guint kVideo = 1U << 0U;
    constexpr guint kText = 1U << 2U;
    constexpr guint kVis = 1U << 3U;
    guint flags = 0;
    g_object_get(engine->d->playbin, "flags", &flags, nullptr);
    g_object_set(engine->d->playbin, "flags", flags & ~(kVideo | kText | kVis), nullptr);
    return engine;
}
