-- The tables of a data file that the program uses so far.
CREATE TABLE Cmnt (
    Com_Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Pay_Id INTEGER NOT NULL,
    Ter_Id INTEGER NOT NULL,
    Cat_Id INTEGER NOT NULL,
    App_Id INTEGER NOT NULL,
    Cru_Id INTEGER NOT NULL,
    Mil_Id INTEGER NOT NULL,
    ComLib TEXT CHECK (ComLib <> ''),
    ComMaj TEXT NOT NULL CHECK (length(ComMaj) BETWEEN 1 AND 16)
);
CREATE UNIQUE INDEX IdCom ON Cmnt (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id);
