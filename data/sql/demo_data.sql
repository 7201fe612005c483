-- The demonstration cellar: the French reference lists (made by the build) and one owner,
-- who keeps the cellar's accounts in euros.
INSERT INTO Client (Nom, "Prénom", Adr1, Monnaie, CliMaj)
VALUES ('Martin', 'Jean', '12 rue des Vignes, Beaune', (SELECT Dev_Id FROM Devise WHERE DevCod = 'EUR'),
        '2025010112:00:00');
