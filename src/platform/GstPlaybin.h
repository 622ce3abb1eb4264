#pragma once

#include "platform/MediaEngine.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <gst/gst.h>
#include <memory>
#include <mutex>

// One playbin whose state changes run on a thread of its own, never on the caller's: opening
// an entry touches the file system (a FIFO or a hung mount blocks in open() for as long as
// it likes) and a state change of a pipeline that is stuck there would wait on it too.
// Everything else (bus, queries, frames, properties) is read from the UI thread.
class GstPlaybin {
public:
    // Counts the worker threads still running, so that their owner can let them finish.
    struct Workers {
        std::mutex mutex;
        std::condition_variable done;
        int running = 0;
    };

    // Sinks are gst-launch descriptions; empty leaves playbin's own choice. A device instead
    // plays audio only, into the sound server's sink of that name (on server, empty for the
    // usual one); the name is a property of the sink, never part of a description.
    static std::shared_ptr<GstPlaybin> Create(const QString& audioSink, const QString& videoSink,
                                              std::shared_ptr<Workers> workers, const QString& device = {},
                                              const QString& server = {});
    ~GstPlaybin();
    GstPlaybin(const GstPlaybin&) = delete;
    GstPlaybin& operator=(const GstPlaybin&) = delete;

    // Queued for the worker, in order; they return at once.
    void Start(const QString& uri, GstState target);
    void SetState(GstState target);
    // Back to NULL; the playbin may be reused once Idle() says so.
    void Stop();
    // No more use: the worker brings it to NULL and ends, whenever its current call returns.
    void Retire();

    // Stopped and nothing queued or under way.
    bool Idle() const;
    // What the worker's last Start got from the state change.
    GstStateChangeReturn StartResult() const { return m_startResult.load(); }
    // The entry of the last Start has prerolled (reached PAUSED): from here on it can be queried.
    bool Prerolled() const { return m_prerolled.load(); }

    GstElement* Element() const { return m_playbin; }
    // Video frames (when the video sink holds an appsink "frames") are scaled into width x height,
    // aspect kept; 0 x 0 leaves the stream's size.
    void SetFrameSize(int width, int height) const;
    // The newest frame since the last call, into frame; false when there is none.
    bool PullFrame(VideoFrame* frame) const;

private:
    GstPlaybin() = default;
    void Post(std::function<void()> job);
    static void Run(std::shared_ptr<GstPlaybin> self);
    static GstBusSyncReply OnMessage(GstBus* bus, GstMessage* message, gpointer self);

    GstElement* m_playbin = nullptr;
    GstElement* m_frames = nullptr;    // appsink inside the video sink, owned by playbin
    GstElement* m_frameSize = nullptr; // capsfilter in front of it, owned by playbin
    std::shared_ptr<Workers> m_workers;
    std::atomic<GstStateChangeReturn> m_startResult{GST_STATE_CHANGE_SUCCESS};
    std::atomic<bool> m_prerolled{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopped = true;
    bool m_retired = false;
};
