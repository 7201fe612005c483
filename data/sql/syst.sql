-- Syst.Mda: the settings database of the program folder.
CREATE TABLE Setting (
    Set_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    SetCle TEXT NOT NULL COLLATE LABEL CHECK (length(SetCle) BETWEEN 1 AND 32),
    SetLib TEXT CHECK (length(SetLib) <= 255),
    SetMaj TEXT CHECK (length(SetMaj) <= 16)
);
CREATE INDEX SetCle ON Setting (SetCle);
