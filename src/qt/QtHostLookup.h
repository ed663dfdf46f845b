#pragma once

#include <QHostInfo>
#include <QObject>

#include "platform/HostLookup.h"

namespace maischtakt {

// Host names looked up by Qt's resolver, which asks the system's outside
// the window's thread and answers on it.
class QtHostLookup : public QObject, public HostLookup {
    Q_OBJECT
public:
    QtHostLookup() = default;
    ~QtHostLookup() override;

    void Find(const std::string& host, Handler handler) override;
    void Forget() override;

private:
    void Found(const QHostInfo& info);

    int lookup_ = -1;
    Handler handler_;
};

} // namespace maischtakt
