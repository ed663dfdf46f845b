#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include <memory>

#include "qt/NetworkPageParts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace maischtakt {

class NetworkPage;

// The settings page "Netzwerk": the web view with its address, link, QR code
// and "Neuer Schlüssel" on the left, the MQTT client on the right. It shows
// what the form's network page holds and passes the brewer's changes to it.
class NetworkSettingsPage : public QWidget {
    Q_OBJECT
public:
    // sync renders the window after each change; parts draw the link's QR
    // code and list this machine's addresses.
    NetworkSettingsPage(NetworkPage& page, std::function<void()> sync, NetworkPageParts parts,
                        QWidget* parent = nullptr);

    // The values as they are now, while the page shows; a field being typed
    // in keeps its text.
    void Render();

protected:
    // The machine's addresses may have changed while the page was hidden.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildWebGroup();
    QWidget* BuildMqttGroup();
    QLineEdit* Field(const char* name, int width, void (NetworkPage::*left)(const std::string&));
    QCheckBox* Check(const char* name, const char* caption, void (NetworkPage::*checked)(bool));
    void RenderListenChoices();
    void RenderLink();
    void ShowQrCode(const std::string& link);
    template <typename Handler>
    void Handle(Handler handler);

    NetworkPage& page_;
    std::function<void()> sync_;
    QrCodeDrawer drawQrCode_;
    std::unique_ptr<MachineAddresses> addresses_;
    QCheckBox* webView_ = nullptr;
    QLineEdit* webPort_ = nullptr;
    QCheckBox* webControl_ = nullptr;
    QComboBox* listenAddress_ = nullptr;
    QLineEdit* link_ = nullptr;
    QLabel* qrCode_ = nullptr;
    QPushButton* newKey_ = nullptr;
    QCheckBox* mqtt_ = nullptr;
    QLineEdit* broker_ = nullptr;
    QLineEdit* brokerPort_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* topicPrefix_ = nullptr;
    QCheckBox* discovery_ = nullptr;
    QCheckBox* mqttCommands_ = nullptr;
    std::string renderedLink_;
};

} // namespace maischtakt
