#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace kestrel {

// A path the window holds as the core and the patch library take it.
inline std::filesystem::path ToPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace kestrel
