// The message box of one alert: plain text, its buttons in order, and no other way out.
#pragma once

#include <QMessageBox>
#include <cstddef>
#include <functional>

#include "platform/Alerts.h"

namespace varuno {

class AlertBox final : public QMessageBox {
public:
    AlertBox(const Alert& alert, QWidget* parent, Alerts::Listener onAnswer);

    // Goes unanswered: an answer still on its way reaches nobody.
    void withdraw();

private:
    // Keeps all input from the window beneath.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override {}

    void addScrollingMessage(const QString& message);

    Alerts::Listener onAnswer_;
};

}  // namespace varuno
