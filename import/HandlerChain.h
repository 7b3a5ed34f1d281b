#pragma once
// The handlers of an import window run as one chain at a time: the user's
// pick, click or key starts one, and the choices it makes in code nest in
// it. While it runs (it lets window events through at its waits), the
// user's further input to the window and to the modeless windows it opened
// is dropped, and the window's close waits until the chain has returned,
// then runs in full.
//
//     connect(box, &QComboBox::activated, this, [this] { m_chain.User([this] { CboCountry_Click(); }); });
//     ...
//     void done(int r) override { if (!m_chain.DeferClose([=] { done(r); })) FormBase::done(r); }

#include <QObject>

#include <functional>

class QWidget;

class HandlerChain : public QObject {
    Q_OBJECT

public:
    explicit HandlerChain(QWidget& window);

    bool Running() const { return m_depth > 0; }

    // Runs a handler the user started; nothing while a chain runs.
    void User(const std::function<void()>& handler);

    // True while a chain runs: `close` then runs once it has returned.
    bool DeferClose(std::function<void()> close);

    // Window events processed once, as a wait that the main window's
    // close also waits for.
    static void DoEvents();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(const QObject* object) const;

    QWidget& m_window;
    int m_depth = 0;
    std::function<void()> m_close;
};
