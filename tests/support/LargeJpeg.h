#pragma once
// A large photograph made at test time in a few hundred kilobytes, and never held as pixels: a
// baseline colour JPEG of the given size, evenly grey (128, 128, 128). Its tables are the least
// a decoder takes: one quantisation table of ones, one code for "no difference" and one for
// "end of block", so that every 8x8 block of each of its three colour parts is two bits.
// Width and height are multiples of 8. Header only, for the core's tests as for the others.

#include <QByteArray>
#include <QSize>

namespace LargeJpeg {

inline QByteArray make(const QSize &size)
{
    QByteArray out;
    const auto byte = [&](int b) { out.append(char(b & 0xFF)); };
    const auto word = [&](int w) {
        byte(w >> 8);
        byte(w);
    };
    const auto segment = [&](int marker, const QByteArray &payload) {
        byte(0xFF);
        byte(marker);
        word(int(payload.size()) + 2);
        out.append(payload);
    };
    byte(0xFF);
    byte(0xD8);  // start of image
    segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1));  // quantisation table 0: all ones
    QByteArray frame;
    frame.append(char(8));  // 8 bits a sample
    frame.append(char(size.height() >> 8)).append(char(size.height() & 0xFF));
    frame.append(char(size.width() >> 8)).append(char(size.width() & 0xFF));
    frame.append(char(3));
    for (int c = 1; c <= 3; ++c)
        frame.append(char(c)).append(char(0x11)).append(char(0));  // no subsampling, table 0
    segment(0xC0, frame);  // baseline frame
    QByteArray oneCode(16, 0);
    oneCode[0] = 1;  // one code of one bit
    segment(0xC4, QByteArray(1, 0x00) + oneCode + QByteArray(1, 0)     // DC: difference 0
                      + QByteArray(1, 0x10) + oneCode + QByteArray(1, 0));  // AC: end of block
    QByteArray scan;
    scan.append(char(3));
    for (int c = 1; c <= 3; ++c)
        scan.append(char(c)).append(char(0x00));
    scan.append(char(0)).append(char(63)).append(char(0));
    segment(0xDA, scan);
    // Every block is the bits 0 0; the last byte is filled up with ones.
    const qint64 bits = qint64(size.width() / 8) * (size.height() / 8) * 3 * 2;
    QByteArray data((bits + 7) / 8, 0);
    if (bits % 8)
        data[data.size() - 1] = char((1 << (8 - bits % 8)) - 1);
    out.append(data);
    byte(0xFF);
    byte(0xD9);  // end of image
    return out;
}

}  // namespace LargeJpeg
