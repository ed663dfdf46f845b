#pragma once

#include <QWidget>

namespace maischtakt {

// The settings page "Programmparameter": window name and colour, version
// check, brew log and supervision; the extra functions; the column widths of
// the rest table while stopped and while running.
class ProgramPage : public QWidget {
    Q_OBJECT
public:
    explicit ProgramPage(QWidget* parent = nullptr);
};

} // namespace maischtakt
