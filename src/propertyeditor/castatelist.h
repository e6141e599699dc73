#pragma once
// The state agency's list of projects (CAProps.dat in the program folder, table CAProps), against
// which the California edition checks each property's CTCAC# and name. The list is downloaded
// from the maker's server; this only reads it, and never changes it.

#include <QString>
#include <filesystem>

namespace castatelist {

inline const QString kFileName = QStringLiteral("CAProps.dat");

// The list's place: the program folder.
std::filesystem::path listFile();

enum class Answer {
    Listed,      // the number is on the list
    NotListed,   // the list was read and does not hold the number
    Unavailable  // the list is missing or cannot be read: nothing can be said about the number
};

struct Lookup {
    Answer answer = Answer::Unavailable;
    QString projectName;  // Listed: the project's name as the list has it ("" for none)
    QString problem;      // Unavailable: what is wrong with the list, naming the file
};

// Looks the number up as given (letter case does not count).
Lookup lookUp(const QString& ctcacNumber);

// The title of the message that tells a problem with the list.
inline const QString kProblemTitle = QStringLiteral("CTCAC Property List");

}  // namespace castatelist
