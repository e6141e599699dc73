// Stands in for a folder library that has no sources of one kind yet.
