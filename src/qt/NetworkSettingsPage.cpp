/*
 * Shows the settings of the web view and of MQTT as two groups of controls over a NetworkPage,
 * which holds the values. A control's signal goes through Handle: it calls one method of the
 * NetworkPage, renders this page and then calls the sync function given at construction. Render is
 * the way back, from the NetworkPage's values into the controls, and does nothing while the page
 * is hidden; showEvent therefore reads the machine's addresses anew and renders. The list of
 * addresses, the link and its QR code are all derived from those addresses.
 */
#include "qt/NetworkSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Conversions.h"
#include "qt/QrCodeLibrary.h"
#include "ui/NetworkPage.h"

namespace maischtakt {

namespace {

constexpr int kPortWidth = 60;
constexpr int kAddressWidth = 200;
constexpr int kNameWidth = 160;
// Room for the longest link: an IPv4 address with a five-digit port shows
// whole, an IPv6 one scrolls in its field.
constexpr int kLinkWidth = 440;
// The link's code has 37 to 45 modules: 4 or 5 pixels each.
constexpr int kQrSide = 200;

// A render can come while the user is typing, so a field with the focus keeps its text; otherwise
// a half-typed entry would be replaced by the stored value. Equal text is skipped too, as setText
// moves the cursor and drops the undo history.
void ShowText(QLineEdit& field, const std::string& text) {
    const QString shown = ToQString(text);
    if (!field.hasFocus() && field.text() != shown) {
        field.setText(shown);
    }
}

void ShowChecked(QCheckBox& box, bool checked) {
    if (box.isChecked() != checked) {
        box.setChecked(checked);
    }
}

} // namespace

// Only drawQrCode is moved out of parts, so makeAddresses is still whole when it is called here,
// once. It must return an object: addresses_ is used later without a check for null.
NetworkSettingsPage::NetworkSettingsPage(NetworkPage& page, std::function<void()> sync, NetworkPageParts parts,
                                         QWidget* parent)
    : QWidget(parent), page_(page), sync_(std::move(sync)), drawQrCode_(std::move(parts.drawQrCode)),
      addresses_(parts.makeAddresses()) {
    setObjectName(QStringLiteral("NetworkSettingsTab"));
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(BuildWebGroup(), 0, Qt::AlignTop);
    columns->addWidget(BuildMqttGroup(), 0, Qt::AlignTop);
    columns->addStretch(1);
}

// The order matters: the handler changes the values first, Render then shows what the NetworkPage
// made of the entry, and sync_ comes last, when this page is already up to date.
template <typename Handler>
void NetworkSettingsPage::Handle(Handler handler) {
    handler();
    Render();
    sync_();
}

QLineEdit* NetworkSettingsPage::Field(const char* name, int width, void (NetworkPage::*left)(const std::string&)) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromUtf8(name));
    field->setFixedWidth(width);
    // editingFinished comes with Enter or the loss of the focus, not with each key: typing 8080
    // passes on "8080" once, and never 8, 80 or 808 as a port on the way.
    connect(field, &QLineEdit::editingFinished, this,
            [this, field, left] { Handle([&] { (page_.*left)(ToStdString(field->text())); }); });
    return field;
}

QCheckBox* NetworkSettingsPage::Check(const char* name, const char* caption, void (NetworkPage::*checked)(bool)) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), this);
    box->setObjectName(QString::fromUtf8(name));
    // clicked is emitted for the user's clicks but not by setChecked, so rendering a value cannot
    // call the handler again and start a loop.
    connect(box, &QCheckBox::clicked, this, [this, checked](bool on) { Handle([&] { (page_.*checked)(on); }); });
    return box;
}

QWidget* NetworkSettingsPage::BuildWebGroup() {
    auto* group = new QGroupBox(QStringLiteral("Web-Ansicht"), this);
    auto* grid = new QGridLayout(group);
    webView_ = Check("WebViewCheck", "Web-Ansicht", &NetworkPage::WebViewChecked);
    webView_->setToolTip(QStringLiteral("Zeigt den Brauvorgang im Heimnetz auf einer Web-Seite,\n"
                                        "zum Beispiel auf dem Handy."));
    grid->addWidget(webView_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Web-Port:"), group), 1, 0);
    webPort_ = Field("WebPortEdit", kPortWidth, &NetworkPage::WebPortLeft);
    grid->addWidget(webPort_, 1, 1);
    webControl_ = Check("WebControlCheck", "Bedienung über Web erlauben", &NetworkPage::WebControlChecked);
    webControl_->setToolTip(QStringLiteral("Erlaubt auf der Web-Seite OK beim Brauerruf, Pause und Start nach einer "
                                           "Pause."));
    grid->addWidget(webControl_, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Adresse:"), group), 3, 0);
    listenAddress_ = new QComboBox(group);
    listenAddress_->setObjectName(QStringLiteral("ListenAddressList"));
    listenAddress_->setMinimumWidth(kAddressWidth);
    // activated reports a choice by the user only, not an index set by the program. The text is
    // passed on instead of the index, which has a meaning only for the list as last filled.
    connect(listenAddress_, &QComboBox::activated, this, [this](int index) {
        Handle([&] { page_.ListenAddressChosen(ToStdString(listenAddress_->itemText(index))); });
    });
    grid->addWidget(listenAddress_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Link:"), group), 4, 0);
    link_ = new QLineEdit(group);
    link_->setObjectName(QStringLiteral("WebLinkField"));
    link_->setReadOnly(true);
    link_->setFixedWidth(kLinkWidth);
    link_->setPlaceholderText(QStringLiteral("noch kein Schlüssel: erst Web-Ansicht einschalten"));
    link_->setToolTip(QStringLiteral("Wer diesen Link kennt, sieht den Brauvorgang.\n"
                                     "„Neuer Schlüssel“ sperrt alle alten Links aus."));
    grid->addWidget(link_, 4, 1);
    qrCode_ = new QLabel(group);
    qrCode_->setObjectName(QStringLiteral("WebQrCode"));
    qrCode_->setFixedSize(kQrSide, kQrSide);
    // A code can be smaller than the label: 45 modules of 4 pixels take 180 of the 200. The rest
    // is left free on the right and below, so the code lines up with the link above it.
    qrCode_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // For the message in place of a code whose library is missing.
    qrCode_->setWordWrap(true);
    grid->addWidget(qrCode_, 5, 1);
    newKey_ = new QPushButton(QStringLiteral("Neuer Schlüssel"), group);
    newKey_->setObjectName(QStringLiteral("NewKeyButton"));
    newKey_->setToolTip(QStringLiteral("Macht einen neuen Zugangsschlüssel: alle alten Links öffnen nichts mehr."));
    connect(newKey_, &QPushButton::clicked, this, [this] { Handle([&] { page_.NewKeyClicked(); }); });
    grid->addWidget(newKey_, 6, 1, Qt::AlignLeft);
    return group;
}

QWidget* NetworkSettingsPage::BuildMqttGroup() {
    auto* group = new QGroupBox(QStringLiteral("MQTT"), this);
    auto* grid = new QGridLayout(group);
    mqtt_ = Check("MqttCheck", "MQTT", &NetworkPage::MqttChecked);
    mqtt_->setToolTip(QStringLiteral("Meldet den Brauvorgang an einen MQTT-Broker, etwa den einer Hausautomation."));
    grid->addWidget(mqtt_, 0, 0, 1, 2);
    // Each entry makes one row, in this order; field points to the member that receives the new
    // widget, and left is the NetworkPage method called with its text.
    const struct {
        const char* label;
        QLineEdit** field;
        const char* name;
        int width;
        void (NetworkPage::*left)(const std::string&);
    } fields[] = {
        {"Broker-Adresse:", &broker_, "MqttBrokerEdit", kNameWidth, &NetworkPage::BrokerLeft},
        {"Broker-Port:", &brokerPort_, "MqttPortEdit", kPortWidth, &NetworkPage::BrokerPortLeft},
        {"Benutzername:", &user_, "MqttUserEdit", kNameWidth, &NetworkPage::UserLeft},
        {"Passwort:", &password_, "MqttPasswordEdit", kNameWidth, &NetworkPage::PasswordLeft},
        {"Themenpräfix:", &topicPrefix_, "MqttTopicPrefixEdit", kAddressWidth, &NetworkPage::TopicPrefixLeft},
    };
    // Row 0 holds the MQTT check box. The five fields take rows 1 to 5, which leaves 6 for the
    // discovery box and 7 for the commands box.
    int row = 1;
    for (const auto& field : fields) {
        grid->addWidget(new QLabel(QString::fromUtf8(field.label), group), row, 0);
        *field.field = Field(field.name, field.width, field.left);
        grid->addWidget(*field.field, row++, 1, Qt::AlignLeft);
    }
    // Only possible after the loop, which is what sets password_ and topicPrefix_.
    password_->setEchoMode(QLineEdit::Password);
    topicPrefix_->setToolTip(
        QStringLiteral("Der Anfang aller Themen dieses Kessels, zum Beispiel maischtakt/kessel-1/"));
    discovery_ = Check("MqttDiscoveryCheck", "Home-Assistant-Erkennung", &NetworkPage::DiscoveryChecked);
    discovery_->setToolTip(QStringLiteral("Meldet den Kessel bei Home Assistant als Gerät mit seinen Sensoren an."));
    grid->addWidget(discovery_, row++, 0, 1, 2);
    mqttCommands_ = Check("MqttCommandsCheck", "Bedienung über MQTT erlauben", &NetworkPage::MqttCommandsChecked);
    mqttCommands_->setToolTip(QStringLiteral("Erlaubt über MQTT OK beim Brauerruf und Pause."));
    grid->addWidget(mqttCommands_, row, 0, 1, 2);
    return group;
}

void NetworkSettingsPage::Render() {
    // The window renders after every event and tick; a hidden page renders
    // when it is shown.
    if (!isVisible()) {
        return;
    }
    const NetworkSettings& values = page_.Values();
    ShowChecked(*webView_, values.web.enabled);
    ShowText(*webPort_, std::to_string(values.web.port));
    ShowChecked(*webControl_, values.web.allowControl);
    RenderListenChoices();
    RenderLink();
    newKey_->setEnabled(page_.NewKeyAllowed());
    ShowChecked(*mqtt_, values.mqtt.enabled);
    ShowText(*broker_, values.mqtt.host);
    ShowText(*brokerPort_, std::to_string(values.mqtt.port));
    ShowText(*user_, values.mqtt.user);
    ShowText(*password_, values.mqtt.password);
    ShowText(*topicPrefix_, values.mqtt.topicPrefix);
    ShowChecked(*discovery_, values.mqtt.discovery);
    ShowChecked(*mqttCommands_, values.mqtt.allowCommands);
}

void NetworkSettingsPage::RenderListenChoices() {
    QStringList choices;
    for (const std::string& choice : page_.ListenChoices(*addresses_)) {
        choices.push_back(ToQString(choice));
    }
    QStringList shown;
    for (int i = 0; i < listenAddress_->count(); ++i) {
        shown.push_back(listenAddress_->itemText(i));
    }
    // Clearing, filling and selecting would emit currentIndexChanged; the blocker keeps the list
    // silent until the end of the method.
    const QSignalBlocker quiet(listenAddress_);
    // Refilled only when the entries differ, so that a render does not rebuild a list the user has
    // just opened.
    if (shown != choices) {
        listenAddress_->clear();
        listenAddress_->addItems(choices);
    }
    // Needed after a refill, as clear drops the selection, but also without one, because the
    // chosen address can change while the entries stay the same. The index counts in the list made
    // from the same addresses_ above.
    listenAddress_->setCurrentIndex(page_.ListenChoice(*addresses_));
}

void NetworkSettingsPage::RenderLink() {
    const std::string link = page_.Link(*addresses_);
    // Drawing the code is spared while the link stays the same. A message about the missing
    // library therefore also stays until the link changes, and only then is the drawer asked
    // again.
    if (link == renderedLink_) {
        return;
    }
    renderedLink_ = link;
    link_->setText(ToQString(link));
    // setText leaves the cursor at the end, which would scroll a link too long for the field to
    // its tail; position 0 shows its beginning.
    link_->setCursorPosition(0);
    ShowQrCode(link);
}

void NetworkSettingsPage::ShowQrCode(const std::string& link) {
    // No link, no code: the library is loaded for the first link only.
    if (link.empty()) {
        qrCode_->clear();
        return;
    }
    const std::optional<QPixmap> code = drawQrCode_(link, kQrSide);
    if (!code) {
        // A label holds either text or a pixmap, and setting one removes the other, so neither
        // branch has to clear what was shown before.
        qrCode_->setText(QStringLiteral("Der QR-Code fehlt: die Bibliothek %1 ist nicht installiert.")
                             .arg(QString::fromLatin1(QrCodeLibrary::kLibraryName)));
        return;
    }
    qrCode_->setPixmap(*code);
}

void NetworkSettingsPage::showEvent(QShowEvent* event) {
    // Comes before Render, which computes the choices and the link from these addresses. Later
    // renders use what was read here until the page is shown again.
    addresses_->Refresh();
    // Qt marks a widget visible before it delivers the show event, so the check in Render lets
    // this call pass.
    Render();
    QWidget::showEvent(event);
}

} // namespace maischtakt
