// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace qtt {

// Our own private-profile routines for INI files of 8-bit text; bytes are taken as bytes.
//
// Reading: a line ends at LF, and a CR right before the LF belongs to the line break; a lone CR
// is data. A UTF-8 byte-order mark at the start is skipped. "[name]" opens a section (blanks
// inside the brackets and anything after the "]" are ignored); "name=value" is a key line;
// lines starting with ';' or '#' are comments; blank lines, lines without '=' and lines before
// the first header are skipped. Section and key names match whatever their ASCII case. The
// value loses the blanks (spaces, tabs) around it and then one pair of enclosing double quotes.
// The first key line of the wanted key, in file order across every section of the wanted name,
// counts. The file is read in fixed-size pieces, so a huge file costs time in proportion to its
// size and no more memory than the value asked for.

// The value of `key` in `section` of `file`, cut to at most size - 1 bytes as a buffer of
// `size` bytes would hold it; `defaultValue`, cut the same way, when the file (or something
// readable as a regular file), the section or the key is missing.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t size,
                                    const std::string& file);

// Sets `key` of `section` in `file` to `value`, written as "key=value" with no blanks. Creates
// the file and the section when missing (the section at the end of the file), replaces the line
// of an existing key in place, and adds a new key directly after the last non-blank line of the
// first section of that name. Every other byte of the file stays as it was.
//
// Where the new bytes go:
// - A file that this user may not write (found by opening it for writing) is never touched:
//   the write fails, whatever the folder allows.
// - Otherwise the write is crash-safe where it can be: a new file replaces the old one, so the
//   path always holds the old file or the whole new one, and a failure leaves the old file
//   untouched. The new file keeps the old one's mode, owner and group.
// - Where no replacement can keep all that (the folder takes no new file, or the old owner or
//   group is not this user's to give) or the file has other hard links, the same new bytes are
//   written over the old file where it stands and synced: the file keeps its inode, owner, mode
//   and links, but a crash during that write can tear it.
// - A symbolic link in the file's place (a chain of them too) stays a link: its target is
//   written, under the same rules, and a link to a missing file makes that file. In a folder
//   that everybody may write and that has the sticky bit, a link is followed only when it is
//   this user's or the folder owner's, as the kernel itself decides; another user's link there
//   makes the write fail.
//
// False, with nothing written, when the section or key cannot be written so that it reads back
// (empty, blanks around it, a line break in it, ']' in a section, '=' in a key or a key starting
// with '[', ';' or '#'), when the value holds a line break, or when the file cannot be read,
// written or made. A value with blanks around it or enclosed in double quotes is written as it
// is and reads back without them.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

} // namespace qtt
