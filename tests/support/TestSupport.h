#pragma once
// Shared test support: a private data folder per test, and recording,
// scriptable doubles of the message boxes, the screen and the browser.

#include "core/Platform.h"
#include "core/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace TestSupport {

// Gives the process its own HOME, XDG folders and data folder, and the
// offscreen platform. Called by the test mains before Qt starts.
void prepareEnvironment();

// A fresh, empty data folder for one test: BANDWRIGHT_HOME points at it and
// the program-wide state is reset, while it lives.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString banksFile(const QString& name) const { return m_dir.filePath(QStringLiteral("Banks/") + name); }
    void makeBanksDir() const;

    // Whole file as bytes / written as bytes.
    QByteArray read(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};

struct MessageCall {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
};

// Records every message box and answers from a script, then with a default.
class RecordingMessages final : public MessageBoxes {
public:
    RecordingMessages() { Platform::setMessages(this); }
    ~RecordingMessages() override { Platform::setMessages(nullptr); }

    MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;

    void answerNext(MsgResult r) { m_script.append(r); }
    void setDefaultAnswer(MsgResult r) { m_default = r; }

    QList<MessageCall> calls;
    // The error dialogs among the calls.
    QList<MessageCall> errorDialogs() const;

private:
    QList<MsgResult> m_script;
    std::optional<MsgResult> m_default;
};

class FixedScreen final : public ScreenInfo {
public:
    explicit FixedScreen(QSize twips = {1920 * TwipsPerPixel, 1080 * TwipsPerPixel}) : size(twips) {
        Platform::setScreen(this);
    }
    ~FixedScreen() override { Platform::setScreen(nullptr); }
    QSize ScreenTwips() const override { return size; }
    QSize size;
};

class RecordingBrowser final : public Browser {
public:
    RecordingBrowser() { Platform::setBrowser(this); }
    ~RecordingBrowser() override { Platform::setBrowser(nullptr); }
    bool OpenUrl(const QString& address) override {
        opened.append(address);
        return true;
    }
    QStringList opened;
};

// An in-memory keychain that counts its calls and can be made unavailable.
class FakeSecretStore final : public SecretStore {
public:
    FakeSecretStore() { Platform::setSecrets(this); }
    ~FakeSecretStore() override { Platform::setSecrets(nullptr); }

    Status Read(const QString& key, QString* secret) override;
    Status Write(const QString& key, const QString& secret) override;
    Status Remove(const QString& key) override;

    QMap<QString, QString> secrets;
    bool available = true;
    int calls = 0;
};

// Empties the user's settings store (~/.config/Quorvane/Bandwright.conf).
void clearRegistry();

// Files this process writes stop growing at `bytes` while it lives: a write
// beyond fails (EFBIG), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    qint64 m_saved[2];
    void (*m_handler)(int);
};

// Ends the process (the test fails) when it is still alive after `seconds`:
// for calls that could block for ever, such as opening a FIFO.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds);
    ~HangGuard();
};

// A tmpfs of `bytes` mounted on `folder` while it lives; needs the right to
// mount (root). mounted() false and why() tell when it could not be had.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    // Fills what is left with one file, `keep` bytes excepted.
    bool fill(qint64 keep = 0);

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_why;
};

// Makes a FIFO at `path`.
bool MakeFifo(const QString& path);

}  // namespace TestSupport

#define BW_TEST_MAIN_IMPL(AppClass, TestObject)                 \
    int main(int argc, char** argv) {                           \
        TestSupport::prepareEnvironment();                      \
        AppClass app(argc, argv);                               \
        TestObject tc;                                          \
        QTEST_SET_MAIN_SOURCE_PATH                              \
        return QTest::qExec(&tc, argc, argv);                   \
    }

// For tests of code without windows.
#define BW_TEST_MAIN_CORE(TestObject) BW_TEST_MAIN_IMPL(QCoreApplication, TestObject)
