// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The private temporary folder of one run of the program:
// <temp>/qxpelto-XXXXXX, readable by its user alone, removed when the run
// ends normally. A run killed or crashed cannot remove it, so the folder
// holds a lock (".blokada", flock) for the run's life and a later start
// removes every folder whose lock nobody holds any more, together with the
// files outside it that its run named for that case (temporary files in
// folders of the user's choice).
#include <QString>
#include <QTemporaryDir>

namespace qx {

class TFolderTymczasowyPrzebiegu {
public:
    // Throws std::runtime_error when the folder or its lock cannot be made.
    explicit TFolderTymczasowyPrzebiegu(const QString& katalogNadrzedny = QString());
    ~TFolderTymczasowyPrzebiegu();
    TFolderTymczasowyPrzebiegu(const TFolderTymczasowyPrzebiegu&) = delete;
    TFolderTymczasowyPrzebiegu& operator=(const TFolderTymczasowyPrzebiegu&) = delete;

    // The folder's path with a trailing "/".
    QString sciezka() const;
    // Every file of the path's folder whose name begins with the path's
    // name is removed by the start that finds this run dead. Returns the
    // note's key for Zapomnij; empty when the note could not be written.
    QString UsunPoAwarii(const QString& poczatekSciezki);
    // The files of the note are no longer this run's to remove.
    void Zapomnij(const QString& klucz);

private:
    QTemporaryDir folder_;
    int blokada_ = -1;
};

// Removes, under the parent folder (the system's temporary folder when
// empty), the folders of runs that are gone and the files their runs named.
// A folder without the lock, of another user or in use stays. Returns the
// number of folders removed.
int UsunPorzuconeFolderyTymczasowe(const QString& katalogNadrzedny = QString());

} // namespace qx
