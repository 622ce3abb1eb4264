#include "platform/GstPlaybin.h"

#include "platform/PulseWatch.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video-info.h>
#include <thread>

namespace {

// playbin's GST_PLAY_FLAG_VIDEO, _TEXT, _VIS and _SOFT_VOLUME.
constexpr guint kVideoFlag = 1U << 0U;
constexpr guint kTextFlag = 1U << 2U;
constexpr guint kVisFlag = 1U << 3U;
constexpr guint kSoftVolumeFlag = 1U << 4U;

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

void PlayOnlyInto(GstElement* playbin, const QString& device, const QString& server)
{
    GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink)
        qFatal("media engine: GStreamer's pulsesink is missing (gstreamer1.0-plugins-good)");
    g_object_set(sink, "device", device.toUtf8().constData(), nullptr);
    if (!server.isEmpty())
        g_object_set(sink, "server", server.toUtf8().constData(), nullptr);
    // The stream names its sink, so the watch of the outputs can end it wherever else the server
    // moves it; PipeWire's server leaves a stream so marked where it is.
    GstStructure* properties =
        gst_structure_new("properties", PulseWatch::kOutputProperty, G_TYPE_STRING,
                          device.toUtf8().constData(), "node.dont-reconnect", G_TYPE_STRING, "true", nullptr);
    g_object_set(sink, "stream-properties", properties, nullptr);
    gst_structure_free(properties);
    g_object_set(playbin, "audio-sink", sink, nullptr);
    // Video and subtitles are not decoded at all: an output has no screen.
    guint flags = 0;
    g_object_get(playbin, "flags", &flags, nullptr);
    g_object_set(playbin, "flags", flags & ~(kVideoFlag | kTextFlag | kVisFlag), nullptr);
}

} // namespace

std::shared_ptr<GstPlaybin> GstPlaybin::Create(const QString& audioSink, const QString& videoSink,
                                               std::shared_ptr<Workers> workers, const QString& device,
                                               const QString& server)
{
    std::shared_ptr<GstPlaybin> self(new GstPlaybin);
    self->m_workers = std::move(workers);
    self->m_playbin = gst_element_factory_make("playbin", nullptr);
    if (!self->m_playbin)
        qFatal("media engine: GStreamer's playbin is missing (gstreamer1.0-plugins-base)");
    gst_object_ref_sink(self->m_playbin);
    // The only volume this program handles is the master volume. Without a software volume
    // stage the stream's level is untouched; with it, every entry played left a few kilobytes
    // behind (GStreamer 1.22), which over a bell computer's days adds up to megabytes.
    guint flags = 0;
    g_object_get(self->m_playbin, "flags", &flags, nullptr);
    g_object_set(self->m_playbin, "flags", flags & ~kSoftVolumeFlag, nullptr);
    g_object_set(self->m_playbin, "volume", 1.0, nullptr);
    if (GstElement* audio = MakeSink(audioSink, "audio"))
        g_object_set(self->m_playbin, "audio-sink", audio, nullptr);
    if (GstElement* video = MakeSink(videoSink, "video")) {
        if (GST_IS_BIN(video)) {
            self->m_frames = gst_bin_get_by_name(GST_BIN(video), "frames");
            self->m_frameSize = gst_bin_get_by_name(GST_BIN(video), "framesize");
            // playbin keeps them alive; we only borrow.
            if (self->m_frames)
                gst_object_unref(self->m_frames);
            if (self->m_frameSize)
                gst_object_unref(self->m_frameSize);
        }
        g_object_set(self->m_playbin, "video-sink", video, nullptr);
    }
    if (!device.isEmpty())
        PlayOnlyInto(self->m_playbin, device, server);
    // Seen in the thread that posts it, so that the UI thread knows of the preroll at once, not on
    // its next look at the bus; the message still goes to the bus.
    GstBus* bus = gst_element_get_bus(self->m_playbin);
    gst_bus_set_sync_handler(bus, &GstPlaybin::OnMessage, self.get(), nullptr);
    gst_object_unref(bus);
    {
        std::lock_guard lock(self->m_workers->mutex);
        ++self->m_workers->running;
    }
    // Detached: a worker stuck in open() must not hold up anyone, not even the program's exit.
    std::thread(&GstPlaybin::Run, self).detach();
    return self;
}

GstPlaybin::~GstPlaybin()
{
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(m_playbin);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(m_playbin);
}

void GstPlaybin::Start(const QString& uri, GstState target)
{
    {
        std::lock_guard lock(m_mutex);
        m_stopped = false;
    }
    m_startResult = GST_STATE_CHANGE_ASYNC;
    m_prerolled = false;
    Post([this, uri = uri.toUtf8(), target] {
        g_object_set(m_playbin, "uri", uri.constData(), nullptr);
        m_startResult = gst_element_set_state(m_playbin, target);
    });
}

namespace {

bool MadeBy(GstObject* object, const char* factory)
{
    if (!object || !GST_IS_ELEMENT(object))
        return false;
    GstElementFactory* made = gst_element_get_factory(GST_ELEMENT(object));
    return made && g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(made)), factory) == 0;
}

// autoaudiosink that could open no output at all (no sound server, no card) plays into a fake
// sink of its own, and the bell would count as played into nothing.
bool IsFallbackAudioSink(GstObject* object)
{
    if (!MadeBy(object, "fakesink") && !MadeBy(object, "fakeaudiosink"))
        return false;
    GstObject* parent = gst_object_get_parent(object);
    const bool fallback = MadeBy(parent, "autoaudiosink");
    if (parent)
        gst_object_unref(parent);
    return fallback;
}

} // namespace

GstBusSyncReply GstPlaybin::OnMessage(GstBus*, GstMessage* message, gpointer self)
{
    auto* playbin = static_cast<GstPlaybin*>(self);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_STATE_CHANGED &&
        IsFallbackAudioSink(GST_MESSAGE_SRC(message))) {
        GError* error = g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_OPEN_WRITE,
                                            "no audio output accepted it (is the sound server running?)");
        gst_element_post_message(playbin->m_playbin,
                                 gst_message_new_error(GST_OBJECT(playbin->m_playbin), error, nullptr));
        g_error_free(error);
    }
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_STATE_CHANGED &&
        GST_MESSAGE_SRC(message) == GST_OBJECT(playbin->m_playbin)) {
        GstState state = GST_STATE_VOID_PENDING;
        gst_message_parse_state_changed(message, nullptr, &state, nullptr);
        if (state >= GST_STATE_PAUSED)
            playbin->m_prerolled = true;
    }
    return GST_BUS_PASS;
}

void GstPlaybin::SetState(GstState target)
{
    Post([this, target] { gst_element_set_state(m_playbin, target); });
}

void GstPlaybin::Stop()
{
    Post([this] {
        // NULL flushes the bus, so nothing of the last entry is read after it.
        gst_element_set_state(m_playbin, GST_STATE_NULL);
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    });
}

void GstPlaybin::Retire()
{
    std::lock_guard lock(m_mutex);
    m_retired = true;
    m_wake.notify_one();
}

bool GstPlaybin::Idle() const
{
    std::lock_guard lock(m_mutex);
    return m_stopped && !m_busy && m_jobs.empty();
}

void GstPlaybin::Post(std::function<void()> job)
{
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_wake.notify_one();
}

void GstPlaybin::Run(std::shared_ptr<GstPlaybin> self)
{
    const std::shared_ptr<Workers> workers = self->m_workers;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(self->m_mutex);
            self->m_busy = false;
            self->m_wake.wait(lock, [&] { return !self->m_jobs.empty() || self->m_retired; });
            if (self->m_jobs.empty())
                break;
            job = std::move(self->m_jobs.front());
            self->m_jobs.pop_front();
            self->m_busy = true;
        }
        job();
    }
    self.reset(); // the last owner brings the playbin to NULL here, off the UI thread
    std::lock_guard lock(workers->mutex);
    --workers->running;
    workers->done.notify_all();
}

void GstPlaybin::SetFrameSize(int width, int height) const
{
    if (!m_frameSize)
        return;
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB", "pixel-aspect-ratio",
                                        GST_TYPE_FRACTION, 1, 1, nullptr);
    if (width > 0 && height > 0)
        gst_caps_set_simple(caps, "width", G_TYPE_INT, width, "height", G_TYPE_INT, height, nullptr);
    g_object_set(m_frameSize, "caps", caps, nullptr);
    gst_caps_unref(caps);
}

bool GstPlaybin::PullFrame(VideoFrame* frame) const
{
    if (!m_frames)
        return false;
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(m_frames), 0);
    if (!sample)
        return false;
    GstVideoInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    bool got = false;
    if (buffer && gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
        gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        frame->width = GST_VIDEO_INFO_WIDTH(&info);
        frame->height = GST_VIDEO_INFO_HEIGHT(&info);
        frame->stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
        const auto needed = static_cast<gsize>(frame->stride) * static_cast<gsize>(frame->height);
        if (map.size >= needed) {
            frame->rgb = QByteArray(reinterpret_cast<const char*>(map.data), static_cast<qsizetype>(needed));
            got = true;
        }
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    return got;
}
