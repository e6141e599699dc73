#pragma once
// The questions the XML load asks while it runs. The set-up dialog answers them with its message
// boxes, input box and date prompt; a run without windows answers every question No or Cancel.

#include <QDate>
#include <QString>
#include <optional>

class XMLLoadPrompts {
public:
    virtual ~XMLLoadPrompts() = default;
    // A message box (ui::Style buttons and icon); the answer as ui::Answer.
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    // One line of text; "" when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title) = 0;
    // The date prompt with its three captions; nothing when cancelled.
    virtual std::optional<QDate> reportDate(const QString& caption, const QString& frameCaption,
                                            const QString& labelCaption) = 0;
};

// Answers No, or Cancel where there is no No; OK to a message with OK alone. Nothing is shown.
class DecliningPrompts : public XMLLoadPrompts {
public:
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString&, const QString&) override { return {}; }
    std::optional<QDate> reportDate(const QString&, const QString&, const QString&) override { return std::nullopt; }
};
