#pragma once

#include <QString>

// The maker's web address: the status line, the status bar, the About box and "Home page".
inline const QString kHomePage = QStringLiteral("https://tocsin.example.org");
