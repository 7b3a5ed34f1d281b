// The window's place on the X server, by xwininfo and xprop; moves by xdotool.
#include "tests/support/ui/X11Windows.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace TestSupport::X11 {

namespace {

// Gives the program's output, or an empty string when it cannot start, runs longer than five
// seconds or exits with a code other than 0. Callers therefore read empty output as failure.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(5000) || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString windowId(const QWidget& window) { return QString::number(window.window()->winId()); }

// The label goes into the pattern unescaped, so it must hold no regular expression signs. A
// missing label gives -1, which looks the same as a real coordinate of -1.
int number(const QString& text, const char* label) {
    const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

QPoint FramePosition(const QWidget& window) {
    const QString id = windowId(window);
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const int x = number(info, "Absolute upper-left X");
    const int y = number(info, "Absolute upper-left Y");
    if (info.isEmpty()) return {-1, -1};
    // left, right, top, bottom: what the window manager adds around it.
    const QString extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(extents);
    if (!m.hasMatch()) return {x, y};
    // The tool reports the client area, so the left and top extents are taken off. A client at
    // (105, 230) with extents 5, 5, 30, 5 has its frame at (100, 200).
    return {x - m.captured(1).toInt(), y - m.captured(3).toInt()};
}

QPoint MoveFrame(const QWidget& window, QPoint to) {
    const QPoint before = FramePosition(window);
    run(QStringLiteral("xdotool"),
        {QStringLiteral("windowmove"), windowId(window), QString::number(to.x()), QString::number(to.y())});
    // Moved once the server says so and the program has heard of it.
    QPoint now;
    const bool moved = QTest::qWaitFor([&] {
        now = FramePosition(window);
        // Both sides must agree, since the widget learns of the move only through events, which
        // the wait keeps processing. Asking for the place the window already has waits out the
        // five seconds and gives (-1, -1).
        return now != before && window.window()->pos() == now;
    }, 5000);
    return moved ? now : QPoint(-1, -1);
}

bool Focus(const QWidget& window) {
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), windowId(window)});
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.window()->windowHandle(); }, 5000);
}

}  // namespace TestSupport::X11
