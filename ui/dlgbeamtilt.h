#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

// The dialog behind the beam tilt button of the summary page: shows the
// antenna's standard tilt and offers the tilts that can be ordered. It is
// created once and reused, so it opens with the tilt chosen last time, also
// after Cancel.
class TfrmBeamTilt : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBeamTilt(QWidget* parent = nullptr);

    // The antenna's standard tilt, in the shortest form (1, 0.5, 0.75) with the
    // host's decimal separator.
    void SetCurrentBeamTilt(double defaultTilt);
    // The selected tilt as listed ("0.50", "2.25").
    QString NewBeamTiltText() const;
    // The selected tilt as a number. The items are written with a decimal point
    // whatever the host's settings, so they are read that way too.
    double NewBeamTilt() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();

    QLineEdit* txtCurrentBeamTilt = nullptr;
    QComboBox* cbxNewBeamTilt = nullptr;
};
