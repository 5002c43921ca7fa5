// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

// A snapshot of a group of controls that can be put back later: a window
// records its panels once it has built its first state and restores them
// when the user undoes what changed them.
namespace qx {

// One control: enabled, tag and visible of every control; read-only and
// text of an edit (QLineEdit and derived); the caption of a label, a push
// button or a group box. Only the control's own flags are kept, not what
// its parent imposes.
class TControlProps {
public:
    explicit TControlProps(QWidget* control);
    void Przywroc() const;

    QPointer<QWidget> Control;
    bool Enabled = true;
    int Tag = 0;
    bool Visible = true;
    bool ReadOnly = false;
    QString Text;
};

class TControlShot {
public:
    // Appends the container, then each child control in order, a container's
    // own children right after it (parents before children). The inner
    // parts of compound controls (a spin box's edit, a combo's list, a
    // tab bar's buttons) are not controls of the window and are left out.
    void Zapamietaj(QWidget* container);
    // Puts every recorded control back, in recording order; a control
    // deleted since is skipped.
    void Przywroc() const;
    void Wyczysc() { snapshots_.clear(); }
    int Count() const { return int(snapshots_.size()); }

private:
    std::vector<TControlProps> snapshots_;
};

} // namespace qx
