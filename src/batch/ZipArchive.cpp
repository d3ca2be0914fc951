// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZipArchive.h"

#include <QFile>

namespace {

std::string ZipErrorText(zip_error_t* error)
{
    return zip_error_strerror(error);
}

} // namespace

ZipArchive OpenZipArchive(const QString& path, std::string& message)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        message = "the workbook is damaged: its zip container cannot be read (" + ZipErrorText(&error) + ")";
        zip_error_fini(&error);
    }
    return ZipArchive(archive);
}

bool HasZipPart(zip_t* archive, const std::string& name)
{
    return zip_name_locate(archive, name.c_str(), 0) >= 0;
}

bool ZipPartStream::open(zip_t* archive, const std::string& name, std::string& message)
{
    name_ = name;
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    if (index < 0) {
        message = "the workbook is damaged: it has no part " + name;
        return false;
    }
    file_.reset(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!file_) {
        zip_error_t* error = zip_get_error(archive);
        if (zip_error_code_zip(error) == ZIP_ER_NOPASSWD || zip_error_code_zip(error) == ZIP_ER_WRONGPASSWD)
            message = "the workbook is encrypted (it has a password to open): save it without one";
        else
            message = "the workbook's part " + name + " cannot be read (" + ZipErrorText(error) + ")";
        return false;
    }
    return true;
}

std::int64_t ZipPartStream::read(char* buffer, std::int64_t size, std::string& message)
{
    const zip_int64_t count = zip_fread(file_.get(), buffer, static_cast<zip_uint64_t>(size));
    if (count < 0)
        message = "the workbook is damaged: its part " + name_ + " cannot be read (" +
                  ZipErrorText(zip_file_get_error(file_.get())) + ")";
    return count;
}

bool ReadZipPartStart(zip_t* archive, const std::string& name, std::int64_t limit, std::string& text,
                      std::string& message)
{
    ZipPartStream part;
    if (!part.open(archive, name, message))
        return false;
    text.assign(static_cast<std::size_t>(limit), '\0');
    std::int64_t have = 0;
    while (have < limit) {
        const std::int64_t count = part.read(text.data() + have, limit - have, message);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        have += count;
    }
    text.resize(static_cast<std::size_t>(have));
    return true;
}
