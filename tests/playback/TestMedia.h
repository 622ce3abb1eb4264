#pragma once

// Media the playback tests make for themselves: a WAV of a given length written byte by
// byte, a one-note MIDI file, and a small video encoded by GStreamer.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <gst/gst.h>

// The playback tests' shared settings: real time with no audio device, and how long an entry
// may take to play out.
inline constexpr int kEndTimeoutMs = 10000;
inline const QString kNullSink = QStringLiteral("fakesink sync=true");

namespace testmedia {

inline void PutLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 8 kHz mono 16-bit, a quiet tone (440 Hz unless asked).
inline QByteArray WavBytes(std::chrono::milliseconds length, double hz = 440)
{
    constexpr std::uint32_t kRate = 8000;
    const auto samples = static_cast<std::uint32_t>(kRate * length.count() / 1000);
    QByteArray out("RIFF");
    PutLe(out, 36 + samples * 2, 4);
    out.append("WAVEfmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.append("data");
    PutLe(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto v = static_cast<std::int16_t>(3000 * std::sin(2 * M_PI * hz * i / kRate));
        PutLe(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool MakeWav(const QString& path, std::chrono::milliseconds length, double hz = 440)
{
    return WriteFile(path, WavBytes(length, hz));
}

// Format 0, one track: one middle C for a quarter note (0.5 s at the default tempo).
inline bool MakeMidi(const QString& path)
{
    // clang-format off
    const unsigned char bytes[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
        'M', 'T', 'r', 'k', 0, 0, 0, 15,
        0x00, 0xC0, 0x00,             // piano
        0x00, 0x90, 0x3C, 0x64,       // note on
        0x60, 0x80, 0x3C, 0x40,       // note off a beat later
        0x00, 0xFF, 0x2F, 0x00,       // end of track
    };
    // clang-format on
    return WriteFile(path, QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

// A 1 s, 64 x 48 motion-JPEG AVI of GStreamer's test picture.
inline bool MakeVideo(const QString& path)
{
    gst_init(nullptr, nullptr);
    const QString description =
        QStringLiteral("videotestsrc num-buffers=10 ! video/x-raw,width=64,height=48,framerate=10/1 ! "
                       "jpegenc ! avimux ! filesink location=\"%1\"")
            .arg(path);
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    if (error) {
        g_error_free(error);
        if (pipeline)
            gst_object_unref(pipeline);
        return false;
    }
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, 10 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ok;
}

} // namespace testmedia
