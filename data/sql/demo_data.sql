-- The demonstration cellar: the French reference lists (made by the build) and the cellar
-- of one owner, who keeps his accounts in euros: suppliers of every kind, some thirty wines
-- with their grapes, stock lines whose balances are the sum of three years of entries and
-- exits, two racks holding part of the bottles, tasting sheets, notes and label pictures.
-- Reference rows (countries, appellations, colours, containers, grapes, exit types...) are
-- found by their labels in the lists of the template.
INSERT INTO Client (Nom, "Prénom", Adr1, Monnaie, CliMaj)
VALUES ('Martin', 'Jean', '12 rue des Vignes, Beaune', (SELECT Dev_Id FROM Devise WHERE DevCod = 'EUR'),
        '2025010112:00:00');

-- Suppliers, one of each supplier type.
CREATE TEMP TABLE demo_supplier (nom, typ, adr, cpo, vil, tel, fax, obs);
INSERT INTO temp.demo_supplier (nom, typ, adr, cpo, vil, tel, fax, obs) VALUES
    ('Cave des Halles', 'Caviste', '4 place des Halles', '21200', 'Beaune', '03 80 22 14 06', '03 80 22 14 07', 'Conseils avisés, livre à domicile'),
    ('Domaine Perrière', 'Vigneron', 'Route de Monthelie', '21190', 'Meursault', '03 80 21 35 12', ' ', 'Visite au caveau sur rendez-vous'),
    ('Maison Laborde', 'Négociant', '18 quai des Chartrons', '33000', 'Bordeaux', '05 56 44 20 31', '05 56 44 20 32', 'Achats en primeur'),
    ('Cave coopérative de Vinzelles', 'Coopérative', 'Le Bourg', '71680', 'Vinzelles', '03 85 35 61 88', ' ', ' '),
    ('Hypermarché du Val', 'Grande surface', 'Zone des Grands Prés', '21000', 'Dijon', '03 80 70 11 00', ' ', 'Foire aux vins de septembre'),
    ('Vins du Monde en ligne', 'Vente en ligne', '27 rue Cambon', '75001', 'Paris', '01 42 60 00 00', ' ', 'Livraison sous huit jours'),
    ('Salon des vignerons', 'Foire aux vins', 'Parc des expositions', '21000', 'Dijon', ' ', ' ', 'Chaque année en novembre'),
    ('Famille et amis', 'Cadeau', ' ', ' ', ' ', ' ', ' ', 'Bouteilles offertes'),
    ('Vente aux enchères', 'Divers', 'Hôtel des ventes', '21200', 'Beaune', '03 80 24 00 00', ' ', 'Frais de vente de 20 %');

-- Wines: title, article, name, short name, comment, country, appellation (whose region is
-- the wine's), colour; and the grape mix of each, in percent.
CREATE TEMP TABLE demo_wine (k, tit, art, lib, lab, com, pays, app, cat);
CREATE TEMP TABLE demo_grape (wine, cep, pct);
INSERT INTO temp.demo_wine (k, tit, art, lib, lab, com, pays, app, cat) VALUES
    ('aubiers', 'Château', '', 'Les Aubiers', 'Aubiers', 'Second vin : Pavillon des Aubiers', 'France', 'Margaux', 'Rouge'),
    ('tourbrune', 'Château', 'la', 'Tour Brune', 'TourBrun', 'Pauillac de garde, grand millésime 2016', 'France', 'Pauillac', 'Rouge'),
    ('hautgravier', 'Château', '', 'Haut-Gravier', 'HtGrav.', 'Blanc élevé en barriques', 'France', 'Pessac-Léognan', 'Blanc'),
    ('sablons', 'Château', 'les', 'Sablons', 'Sablons', 'Sur les argiles du plateau', 'France', 'Saint-Émilion grand cru', 'Rouge'),
    ('dore', 'Château', '', 'Doré', 'Doré', 'Vendanges par tries successives', 'France', 'Sauternes', 'Blanc liquoreux'),
    ('rochesblanches', 'Domaine', 'les', 'Roches Blanches', 'RochesBl', 'Premier cru Montmains', 'France', 'Chablis', 'Blanc'),
    ('perriere', 'Domaine', 'la', 'Perrière', 'Perrière', 'Village, vieilles vignes', 'France', 'Meursault', 'Blanc'),
    ('combe', 'Domaine', 'la', 'Combe aux Moines', 'Combe', 'Cuvée des vieilles vignes', 'France', 'Gevrey-Chambertin', 'Rouge'),
    ('vieillevigne', 'Domaine', 'la', 'Vieille Vigne', 'V.Vigne', 'Côte du Py', 'France', 'Morgon', 'Rouge'),
    ('verrier', 'Maison', '', 'Verrier', 'Verrier', 'Brut réserve, dégorgé en 2023', 'France', 'Champagne', 'Effervescent'),
    ('cailloux', 'Domaine', 'les', 'Cailloux Roulés', 'Cailloux', 'Galets roulés, vendange entière', 'France', 'Châteauneuf-du-Pape', 'Rouge'),
    ('serine', 'Domaine', 'la', 'Sérine', 'Sérine', 'Côte brune', 'France', 'Côte-Rôtie', 'Rouge'),
    ('terrasses', 'Domaine', 'les', 'Terrasses', 'Terrass.', 'Vin de soif à carafer', 'France', 'Crozes-Hermitage', 'Rouge'),
    ('moulin', 'Domaine', 'le', 'Moulin de Chavignol', 'Moulin', 'Silex', 'France', 'Sancerre', 'Blanc'),
    ('stvincent', 'Clos', '', 'Saint-Vincent', 'StVinc.', 'Demi-sec', 'France', 'Vouvray', 'Blanc moelleux'),
    ('kessler', 'Domaine', '', 'Kessler', 'Kessler', 'Grand cru Rangen', 'France', 'Alsace grand cru', 'Blanc'),
    ('zimmer', 'Domaine', '', 'Zimmer', 'Zimmer', 'Vendanges tardives', 'France', 'Alsace', 'Blanc moelleux'),
    ('oliviers', 'Mas', 'les', 'Oliviers', 'Oliviers', 'Restanques face à la mer', 'France', 'Bandol', 'Rouge'),
    ('saintecroix', 'Château', '', 'Sainte-Croix', 'SteCroix', 'Rosé de pressurage direct', 'France', 'Côtes de Provence', 'Rosé'),
    ('fontaine', 'Domaine', 'la', 'Fontaine', 'Fontaine', 'Rosé de garde', 'France', 'Tavel', 'Rosé'),
    ('bricco', '.', ' ', 'Bricco Alto', 'Bricco', 'Cru Cannubi, 36 mois en foudre', 'Italie', 'Barolo', 'Rouge'),
    ('poggio', '.', ' ', 'Poggio ai Lecci', 'Poggio', 'Riserva', 'Italie', 'Chianti Classico', 'Rouge'),
    ('castel', '.', ' ', 'Castel Rotondo', 'Castel', 'Vieilles vignes du versant sud', 'Italie', 'Brunello di Montalcino', 'Rouge'),
    ('corte', '.', ' ', 'Corte Alta', 'Corte', 'Raisins passerillés quatre mois', 'Italie', 'Amarone della Valpolicella', 'Rouge'),
    ('lomas', '.', ' ', 'Finca Las Lomas', 'Lomas', 'Reserva', 'Espagne', 'Rioja', 'Rouge'),
    ('cerro', '.', ' ', 'Pago del Cerro', 'Cerro', 'Crianza, 14 mois en fût', 'Espagne', 'Ribera del Duero', 'Rouge'),
    ('roig', 'Mas', '', 'Roig', 'Roig', 'Ardoises de licorella', 'Espagne', 'Priorat', 'Rouge'),
    ('pazo', '.', ' ', 'Pazo da Ría', 'Pazo', 'Sur lies', 'Espagne', 'Rías Baixas', 'Blanc'),
    ('quintavale', '.', ' ', 'Quinta do Vale', 'Q.Vale', 'Vintage', 'Portugal', 'Porto', 'Vin muté'),
    ('quintaserra', '.', ' ', 'Quinta da Serra', 'Q.Serra', 'Vinhas velhas', 'Portugal', 'Douro', 'Rouge'),
    ('kovar', '.', ' ', 'Kővár', 'Kővár', 'Aszú 5 puttonyos', 'Hongrie', 'Tokaji', 'Blanc liquoreux');
INSERT INTO temp.demo_grape (wine, cep, pct) VALUES
    ('aubiers', 'Cabernet Sauvignon', 60),
    ('aubiers', 'Merlot', 35),
    ('aubiers', 'Petit Verdot', 5),
    ('tourbrune', 'Cabernet Sauvignon', 75),
    ('tourbrune', 'Merlot', 25),
    ('hautgravier', 'Sauvignon Blanc', 70),
    ('hautgravier', 'Sémillon', 30),
    ('sablons', 'Merlot', 80),
    ('sablons', 'Cabernet Franc', 20),
    ('dore', 'Sémillon', 85),
    ('dore', 'Sauvignon Blanc', 10),
    ('dore', 'Muscadelle', 5),
    ('rochesblanches', 'Chardonnay', 100),
    ('perriere', 'Chardonnay', 100),
    ('combe', 'Pinot Noir', 100),
    ('vieillevigne', 'Gamay', 100),
    ('verrier', 'Chardonnay', 40),
    ('verrier', 'Pinot Noir', 40),
    ('verrier', 'Pinot Meunier', 20),
    ('cailloux', 'Grenache', 70),
    ('cailloux', 'Syrah', 15),
    ('cailloux', 'Mourvèdre', 15),
    ('serine', 'Syrah', 95),
    ('serine', 'Viognier', 5),
    ('terrasses', 'Syrah', 100),
    ('moulin', 'Sauvignon Blanc', 100),
    ('stvincent', 'Chenin Blanc', 100),
    ('kessler', 'Riesling', 100),
    ('zimmer', 'Gewurztraminer', 100),
    ('oliviers', 'Mourvèdre', 80),
    ('oliviers', 'Grenache', 20),
    ('saintecroix', 'Grenache', 50),
    ('saintecroix', 'Cinsault', 30),
    ('saintecroix', 'Rolle', 20),
    ('fontaine', 'Grenache', 60),
    ('fontaine', 'Cinsault', 25),
    ('fontaine', 'Clairette', 15),
    ('bricco', 'Nebbiolo', 100),
    ('poggio', 'Sangiovese', 90),
    ('poggio', 'Merlot', 10),
    ('castel', 'Sangiovese', 100),
    ('corte', 'Corvina', 70),
    ('corte', 'Rondinella', 25),
    ('corte', 'Molinara', 5),
    ('lomas', 'Tempranillo', 85),
    ('lomas', 'Graciano', 15),
    ('cerro', 'Tempranillo', 100),
    ('roig', 'Garnacha', 60),
    ('roig', 'Carignan', 40),
    ('pazo', 'Albariño', 100),
    ('quintavale', 'Touriga Nacional', 50),
    ('quintavale', 'Touriga Franca', 30),
    ('quintavale', 'Tinta Roriz', 20),
    ('quintaserra', 'Touriga Nacional', 60),
    ('quintaserra', 'Tinta Roriz', 40),
    ('kovar', 'Furmint', 100);

-- Stock lines: wine, vintage, container, drinking window (from, until: year and month),
-- place, and the value of one bottle today. The balance and the purchase price come from
-- the movements below.
CREATE TEMP TABLE demo_line (n, wine, mil, cnt, apres, avant, empl, valeur);
INSERT INTO temp.demo_line (n, wine, mil, cnt, apres, avant, empl, valeur) VALUES
    (1, 'aubiers', '2015', 'Bouteille', 202201, 203512, 'Cellier', 58),
    (2, 'aubiers', '2018', 'Bouteille', 202501, 203812, 'Cellier', 52),
    (3, 'aubiers', '2018', 'Magnum', 202701, 204012, 'Cave', 120),
    (4, 'tourbrune', '2016', 'Bouteille', 202601, 204012, 'Armoire', 85),
    (5, 'hautgravier', '2019', 'Bouteille', 202301, 203012, 'Cellier', 42),
    (6, 'sablons', '2015', 'Bouteille', 202201, 203212, 'Armoire', 48),
    (7, 'sablons', '2020', 'Bouteille', 202601, 203812, 'Armoire', 45),
    (8, 'dore', '2011', 'Demi-bouteille', 202001, 204012, 'Cave', 30),
    (9, 'rochesblanches', '2021', 'Bouteille', 202401, 203012, 'Cellier', 28),
    (10, 'perriere', '2020', 'Bouteille', 202401, 203112, 'Cellier', 55),
    (11, 'combe', '2017', 'Bouteille', 202301, 203212, 'Armoire', 62),
    (12, 'vieillevigne', '2022', 'Bouteille', 202401, 203212, 'Cellier', 18),
    (13, 'verrier', '2018', 'Bouteille', 202301, 202912, 'Cave', 38),
    (14, 'verrier', '2018', 'Magnum', 202401, 203012, 'Cave', 85),
    (15, 'cailloux', '2016', 'Bouteille', 202301, 203612, 'Armoire', 52),
    (16, 'cailloux', '2019', 'Bouteille', 202601, 203912, 'Armoire', 48),
    (17, 'serine', '2017', 'Bouteille', 202401, 203512, 'Armoire', 70),
    (18, 'terrasses', '2022', 'Bouteille', 202401, 202812, 'Cellier', 17),
    (19, 'moulin', '2022', 'Bouteille', 202401, 202912, 'Cellier', 22),
    (20, 'stvincent', '2018', 'Bouteille', 202201, 204012, 'Cave', 24),
    (21, 'kessler', '2017', 'Bouteille', 202301, 203512, 'Cellier', 40),
    (22, 'zimmer', '2015', 'Demi-bouteille', 202001, 203012, 'Cave', 26),
    (23, 'oliviers', '2016', 'Bouteille', 202401, 203612, 'Armoire', 36),
    (24, 'saintecroix', '2023', 'Bouteille', 202401, 202612, 'Cellier', 14),
    (25, 'fontaine', '2022', 'Bouteille', 202401, 202812, 'Cellier', 16),
    (26, 'bricco', '2016', 'Bouteille', 202601, 204012, 'Armoire', 75),
    (27, 'poggio', '2019', 'Bouteille', 202401, 203212, 'Armoire', 32),
    (28, 'castel', '2015', 'Bouteille', 202401, 203812, 'Armoire', 68),
    (29, 'corte', '2013', 'Bouteille', 202201, 203312, 'Cave', 60),
    (30, 'lomas', '2016', 'Bouteille', 202301, 203012, 'Armoire', 26),
    (31, 'cerro', '2019', 'Bouteille', 202401, 203112, 'Armoire', 28),
    (32, 'roig', '2018', 'Bouteille', 202401, 203512, 'Armoire', 44),
    (33, 'pazo', '2023', 'Bouteille', 202401, 202712, 'Cellier', 15),
    (34, 'quintavale', '2011', 'Bouteille', 202101, 205012, 'Cave', 65),
    (35, 'quintaserra', '2019', 'Bouteille', 202401, 203012, 'Cave', 19),
    (36, 'kovar', '2013', 'Demi-bouteille', 202001, 204512, 'Cave', 45);

-- Entries (E: supplier, price paid) and exits (S: exit type, value of the bottle) of each
-- stock line, with the comment of some exits, over three years.
CREATE TEMP TABLE demo_move (line, kind, day, qty, price, who, note);
INSERT INTO temp.demo_move (line, kind, day, qty, price, who, note) VALUES
    (24, 'E', '20240115', 6, 11.20, 'Salon des vignerons', NULL),
    (33, 'E', '20240122', 6, 12.00, 'Vins du Monde en ligne', NULL),
    (13, 'E', '20240211', 6, 30.40, 'Hypermarché du Val', NULL),
    (27, 'E', '20240213', 6, 25.60, 'Vins du Monde en ligne', NULL),
    (11, 'E', '20240217', 6, 49.60, 'Salon des vignerons', NULL),
    (18, 'E', '20240222', 6, 13.60, 'Cave des Halles', NULL),
    (20, 'E', '20240229', 6, 19.20, 'Salon des vignerons', NULL),
    (35, 'E', '20240311', 6, 15.20, 'Cave des Halles', NULL),
    (28, 'E', '20240315', 6, 54.40, 'Cave des Halles', NULL),
    (9, 'E', '20240318', 6, 22.40, 'Salon des vignerons', NULL),
    (14, 'E', '20240318', 2, 68.00, 'Hypermarché du Val', NULL),
    (15, 'E', '20240403', 6, 41.60, 'Salon des vignerons', NULL),
    (26, 'E', '20240412', 6, 60.00, 'Cave des Halles', NULL),
    (21, 'E', '20240415', 6, 32.00, 'Famille et amis', NULL),
    (5, 'E', '20240423', 6, 33.60, 'Maison Laborde', NULL),
    (14, 'S', '20240428', 1, 85.00, 'Bu', 'Bouteille tombée du casier'),
    (22, 'E', '20240513', 6, 20.80, 'Famille et amis', NULL),
    (12, 'E', '20240525', 6, 14.40, 'Cave coopérative de Vinzelles', NULL),
    (5, 'S', '20240528', 1, 54.60, 'Vendu', 'Vendu à un ami collectionneur'),
    (16, 'E', '20240612', 6, 38.40, 'Cave des Halles', NULL),
    (1, 'E', '20240614', 6, 46.40, 'Maison Laborde', NULL),
    (25, 'E', '20240621', 6, 12.80, 'Cave des Halles', NULL),
    (17, 'E', '20240623', 6, 56.00, 'Famille et amis', NULL),
    (8, 'E', '20240624', 6, 24.00, 'Cave des Halles', NULL),
    (19, 'E', '20240626', 6, 17.60, 'Famille et amis', NULL),
    (31, 'E', '20240630', 6, 22.40, 'Cave des Halles', NULL),
    (36, 'E', '20240719', 6, 36.00, 'Cave des Halles', NULL),
    (3, 'E', '20240802', 2, 96.00, 'Maison Laborde', NULL),
    (34, 'E', '20240819', 6, 52.00, 'Vente aux enchères', NULL),
    (25, 'S', '20240902', 2, 16.00, 'Bu', NULL),
    (7, 'E', '20240911', 6, 36.00, 'Cave des Halles', NULL),
    (22, 'S', '20240929', 1, 33.80, 'Vendu', 'Bouchonné, rapporté au caviste'),
    (31, 'S', '20240929', 1, 36.40, 'Vendu', 'Encore fermé, attendre deux ans'),
    (2, 'E', '20241001', 6, 41.60, 'Maison Laborde', NULL),
    (18, 'S', '20241001', 1, 17.00, 'Bu', NULL),
    (21, 'S', '20241005', 2, 52.00, 'Vendu', 'Anniversaire de Claire'),
    (3, 'S', '20241009', 1, 156.00, 'Vendu', 'Bouchonné, rapporté au caviste'),
    (10, 'E', '20241023', 6, 44.00, 'Domaine Perrière', NULL),
    (30, 'E', '20241027', 6, 20.80, 'Cave des Halles', NULL),
    (23, 'E', '20241109', 6, 28.80, 'Cave des Halles', NULL),
    (32, 'E', '20241112', 6, 35.20, 'Vins du Monde en ligne', NULL),
    (4, 'E', '20241118', 6, 68.00, 'Maison Laborde', NULL),
    (6, 'E', '20241123', 6, 38.40, 'Maison Laborde', NULL),
    (29, 'E', '20241128', 6, 48.00, 'Vins du Monde en ligne', NULL),
    (6, 'S', '20241215', 1, 62.40, 'Vendu', 'Bouchonné, rapporté au caviste'),
    (9, 'S', '20241215', 1, 36.40, 'Vendu', NULL),
    (15, 'S', '20241215', 1, 52.00, 'Bu', NULL),
    (27, 'S', '20241215', 1, 32.00, 'Offert', NULL),
    (32, 'S', '20241215', 1, 57.20, 'Vendu', NULL),
    (36, 'S', '20241215', 1, 45.00, 'Bu', NULL),
    (13, 'S', '20250312', 2, 49.40, 'Vendu', 'Avec un gigot, parfait'),
    (24, 'S', '20250410', 1, 14.00, 'Bu', 'Repas de Noël'),
    (23, 'S', '20250427', 1, 36.00, 'Offert', 'Dîner avec les Lefèvre'),
    (7, 'E', '20250610', 6, 37.80, 'Cave des Halles', NULL),
    (12, 'S', '20250627', 1, 18.00, 'Offert', 'Bouteille tombée du casier'),
    (7, 'S', '20250705', 1, 45.00, 'Bu', NULL),
    (19, 'E', '20250706', 6, 18.48, 'Salon des vignerons', NULL),
    (22, 'E', '20250707', 6, 21.84, 'Cave des Halles', NULL),
    (1, 'E', '20250722', 6, 48.72, 'Maison Laborde', NULL),
    (13, 'E', '20250818', 6, 31.92, 'Salon des vignerons', NULL),
    (10, 'E', '20250822', 6, 46.20, 'Domaine Perrière', NULL),
    (20, 'S', '20250905', 1, 24.00, 'Bu', 'Repas de Noël'),
    (25, 'E', '20250905', 6, 13.44, 'Famille et amis', NULL),
    (34, 'S', '20250917', 2, 65.00, 'Cassé', NULL),
    (34, 'E', '20250918', 6, 54.60, 'Vente aux enchères', NULL),
    (16, 'E', '20250921', 6, 40.32, 'Famille et amis', NULL),
    (33, 'S', '20251015', 1, 15.00, 'Bu', 'Bouteille tombée du casier'),
    (4, 'E', '20251023', 6, 71.40, 'Cave des Halles', NULL),
    (26, 'S', '20251122', 1, 75.00, 'Cassé', 'Avec un gigot, parfait'),
    (28, 'E', '20251203', 6, 57.12, 'Cave des Halles', NULL),
    (31, 'E', '20251206', 6, 23.52, 'Cave des Halles', NULL),
    (16, 'S', '20260128', 1, 48.00, 'Cassé', NULL),
    (2, 'S', '20260130', 2, 52.00, 'Bu', 'Avec un gigot, parfait'),
    (16, 'S', '20260201', 1, 48.00, 'Bu', 'Anniversaire de Claire'),
    (18, 'S', '20260206', 2, 22.10, 'Vendu', 'Vendu à un ami collectionneur'),
    (8, 'S', '20260207', 1, 30.00, 'Offert', 'Repas de Noël'),
    (25, 'S', '20260213', 2, 16.00, 'Bu', NULL),
    (32, 'S', '20260224', 2, 44.00, 'Bu', 'Vendu à un ami collectionneur'),
    (12, 'S', '20260301', 1, 18.00, 'Bu', NULL),
    (12, 'S', '20260308', 1, 18.00, 'Offert', 'Encore fermé, attendre deux ans'),
    (29, 'S', '20260313', 1, 60.00, 'Bu', NULL),
    (31, 'S', '20260404', 1, 28.00, 'Bu', 'Encore fermé, attendre deux ans'),
    (29, 'S', '20260419', 1, 60.00, 'Bu', 'Bouchonné, rapporté au caviste'),
    (7, 'S', '20260505', 1, 45.00, 'Bu', NULL),
    (34, 'S', '20260513', 2, 65.00, 'Bu', NULL),
    (20, 'S', '20260516', 1, 24.00, 'Cassé', 'Dîner avec les Lefèvre'),
    (9, 'S', '20260610', 1, 28.00, 'Bu', NULL),
    (13, 'S', '20260703', 1, 38.00, 'Offert', NULL),
    (24, 'S', '20260706', 1, 14.00, 'Bu', 'Bouchonné, rapporté au caviste'),
    (16, 'S', '20260720', 1, 48.00, 'Offert', 'Avec un gigot, parfait'),
    (30, 'S', '20260803', 2, 26.00, 'Bu', NULL),
    (33, 'S', '20260916', 1, 15.00, 'Bu', NULL),
    (28, 'S', '20261008', 1, 68.00, 'Bu', NULL),
    (5, 'S', '20261014', 2, 42.00, 'Bu', 'Bouteille tombée du casier'),
    (11, 'S', '20261128', 1, 62.00, 'Cassé', NULL),
    (11, 'S', '20261207', 1, 62.00, 'Cassé', NULL);

-- Bottles placed in the racks: rack, row, column, stock line. In Armoire each wine stands
-- in a compartment of the model, along the rows of its places (the build checks that every
-- bottle stands on a place of its rack).
CREATE TEMP TABLE demo_cell (rack, lig, col, line);
INSERT INTO temp.demo_cell (rack, lig, col, line) VALUES
    ('Cellier', 'A', '1', 1),
    ('Cellier', 'A', '2', 1),
    ('Cellier', 'A', '3', 1),
    ('Cellier', 'A', '4', 1),
    ('Cellier', 'A', '5', 1),
    ('Cellier', 'A', '6', 1),
    ('Cellier', 'A', '7', 1),
    ('Cellier', 'A', '8', 1),
    ('Cellier', 'B', '1', 1),
    ('Cellier', 'B', '2', 1),
    ('Cellier', 'B', '3', 1),
    ('Cellier', 'B', '4', 1),
    ('Cellier', 'B', '5', 2),
    ('Cellier', 'B', '6', 2),
    ('Cellier', 'B', '7', 2),
    ('Cellier', 'B', '8', 2),
    ('Cellier', 'C', '1', 5),
    ('Cellier', 'C', '2', 5),
    ('Cellier', 'C', '3', 5),
    ('Cellier', 'C', '4', 9),
    ('Cellier', 'C', '5', 9),
    ('Cellier', 'C', '6', 9),
    ('Cellier', 'C', '7', 9),
    ('Cellier', 'C', '8', 10),
    ('Cellier', 'D', '1', 10),
    ('Cellier', 'D', '2', 10),
    ('Cellier', 'D', '3', 10),
    ('Cellier', 'D', '4', 10),
    ('Cellier', 'D', '5', 10),
    ('Cellier', 'D', '6', 10),
    ('Cellier', 'D', '7', 10),
    ('Cellier', 'D', '8', 10),
    ('Cellier', 'E', '1', 10),
    ('Cellier', 'E', '2', 10),
    ('Cellier', 'E', '3', 10),
    ('Cellier', 'E', '4', 12),
    ('Cellier', 'E', '5', 12),
    ('Cellier', 'E', '6', 12),
    ('Cellier', 'E', '7', 18),
    ('Cellier', 'E', '8', 18),
    ('Armoire', 'G', '5', 4),
    ('Armoire', 'G', '6', 4),
    ('Armoire', 'G', '7', 4),
    ('Armoire', 'G', '8', 4),
    ('Armoire', 'G', '9', 4),
    ('Armoire', 'G', '10', 4),
    ('Armoire', 'H', '5', 6),
    ('Armoire', 'H', '6', 6),
    ('Armoire', 'H', '7', 6),
    ('Armoire', 'H', '8', 6),
    ('Armoire', 'H', '9', 6),
    ('Armoire', 'I', '5', 7),
    ('Armoire', 'I', '6', 7),
    ('Armoire', 'I', '7', 7),
    ('Armoire', 'I', '8', 7),
    ('Armoire', 'I', '9', 7),
    ('Armoire', 'I', '10', 7),
    ('Armoire', 'G', '15', 11),
    ('Armoire', 'G', '16', 11),
    ('Armoire', 'G', '17', 11),
    ('Armoire', 'G', '18', 11),
    ('Armoire', 'H', '15', 15),
    ('Armoire', 'H', '16', 15),
    ('Armoire', 'H', '17', 15),
    ('Armoire', 'H', '18', 15),
    ('Armoire', 'H', '19', 15),
    ('Armoire', 'I', '15', 16),
    ('Armoire', 'I', '16', 16),
    ('Armoire', 'I', '17', 16),
    ('Armoire', 'I', '18', 16),
    ('Armoire', 'I', '19', 16),
    ('Armoire', 'I', '20', 16),
    ('Armoire', 'G', '25', 17),
    ('Armoire', 'G', '26', 17),
    ('Armoire', 'G', '27', 17),
    ('Armoire', 'G', '28', 17),
    ('Armoire', 'G', '29', 17),
    ('Armoire', 'G', '30', 17),
    ('Armoire', 'H', '25', 23),
    ('Armoire', 'H', '26', 23),
    ('Armoire', 'H', '27', 23),
    ('Armoire', 'H', '28', 23),
    ('Armoire', 'H', '29', 23),
    ('Armoire', 'I', '25', 26),
    ('Armoire', 'I', '26', 26),
    ('Armoire', 'I', '27', 26),
    ('Armoire', 'I', '28', 26),
    ('Armoire', 'I', '29', 26),
    ('Armoire', 'G', '35', 27),
    ('Armoire', 'G', '36', 27),
    ('Armoire', 'G', '37', 27),
    ('Armoire', 'G', '38', 27),
    ('Armoire', 'G', '39', 27),
    ('Armoire', 'H', '35', 28),
    ('Armoire', 'H', '36', 28),
    ('Armoire', 'H', '37', 28),
    ('Armoire', 'H', '38', 28),
    ('Armoire', 'H', '39', 28),
    ('Armoire', 'H', '40', 28),
    ('Armoire', 'I', '35', 30);

-- Tasting sheets: the stock line tasted and the boxes ticked.
CREATE TEMP TABLE demo_tasting (line, checks, stamp);
INSERT INTO temp.demo_tasting (line, checks, stamp) VALUES
    (4, ',01,05,09,14,18,22,27,31,36,40,45,52,58,', '2025111420:30:00'),
    (11, ',02,06,10,13,19,23,26,32,35,41,47,53,60,', '2026021019:45:00'),
    (17, ',01,04,08,15,17,24,28,30,37,42,46,55,61,', '2026060721:00:00'),
    (28, ',03,05,11,14,20,22,29,33,38,40,48,56,63,', '2026101820:15:00');

-- Notes on some wines of a vintage: the stock line and the note.
CREATE TEMP TABLE demo_note (line, txt);
INSERT INTO temp.demo_note (line, txt) VALUES
    (1, 'Cassis et cèdre, tanins fondus. A son apogée, à boire avec un carré de veau.'),
    (4, 'Encore très jeune, à garder trois ans au moins.'),
    (10, 'Noisette grillée, beurre frais, belle tension en finale.'),
    (13, 'Bulles fines, brioche ; parfait pour un apéritif.'),
    (26, 'Rose fanée et goudron, tanins fermes. Carafer deux heures.'),
    (34, 'Fruits noirs confits, chocolat ; avec un stilton ou un dessert au chocolat.');

-- Label pictures of some wines (small pictures in data/labels/).
CREATE TEMP TABLE demo_label (line, file);
INSERT INTO temp.demo_label (line, file) VALUES
    (1, 'labels/aubiers.png'),
    (10, 'labels/perriere.png'),
    (26, 'labels/bricco.png');

INSERT INTO Fournisseur (FouNom, FouAdr, FouCPo, FouVil, FouTel, FouFax, FouObs, TFo_Id, FouMaj)
SELECT nom, adr, cpo, vil, tel, fax, obs, (SELECT TFo_Id FROM TypFou WHERE TFoLib = typ), '2024010109:00:00'
FROM temp.demo_supplier ORDER BY rowid;

INSERT INTO Mill (MilLib, MilMaj)
SELECT DISTINCT mil, '2024010109:00:00' FROM temp.demo_line ORDER BY mil;

-- A wine's place: its appellation in its country, and the appellation's region.
CREATE TEMP VIEW demo_place AS
SELECT w.k, a.Pay_Id, a.Ter_Id, a.App_Id, (SELECT Cat_Id FROM Categ WHERE CatLib = w.cat) AS Cat_Id
FROM temp.demo_wine w
JOIN Pays p ON p.PayLib = w.pays
JOIN App a ON a.AppLib = w.app AND a.Pay_Id = p.Pay_Id;

INSERT INTO Cru (CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, Art_Id, Eff_Chk, CruMaj)
SELECT w.lib, w.lab, w.com, pl.Pay_Id, pl.Ter_Id, pl.App_Id, (SELECT Tit_Id FROM Titre WHERE TitLib = w.tit),
       (SELECT Art_Id FROM Art WHERE trim(ArtLib) = trim(w.art)), -(w.cat = 'Effervescent'), '2024010109:00:00'
FROM temp.demo_wine w JOIN temp.demo_place pl ON pl.k = w.k ORDER BY w.rowid;

CREATE TEMP VIEW demo_wine_id AS
SELECT w.k, c.Cru_Id, pl.Pay_Id, pl.Ter_Id, pl.App_Id, pl.Cat_Id
FROM temp.demo_wine w JOIN temp.demo_place pl ON pl.k = w.k
JOIN Cru c ON c.CruLib = w.lib AND c.App_Id = pl.App_Id;

INSERT INTO CruCep (Cru_Id, Cep_Id, Cou_Id, CepPro, CCrMaj)
SELECT i.Cru_Id, (SELECT Cep_Id FROM Cepage WHERE CepLib = g.cep), i.Cat_Id, g.pct, '2024010109:00:00'
FROM temp.demo_grape g JOIN temp.demo_wine_id i ON i.k = g.wine ORDER BY g.rowid;

-- Each stock line's balance is its entries less its exits; its price is that of its last
-- entry. Its peak (first year + last year / 10000) is the middle third of its drinking
-- window.
INSERT INTO Solde (Sol_Id, Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, Cnd_Id, "QtéCnd",
                   "QtéCnt", PrixUn, PrixUE, PrixUV, Avant, Apres, Empl, DevOri, MntOri, SolMaj)
SELECT l.n, (SELECT Cli_Id FROM Client WHERE Nom = 'Martin' AND "Prénom" = 'Jean'), i.Pay_Id, i.Ter_Id, i.Cat_Id,
       i.App_Id, i.Cru_Id, (SELECT Mil_Id FROM Mill WHERE MilLib = l.mil),
       (SELECT Cnt_Id FROM Cont WHERE CntLib = l.cnt), 0, 0,
       (SELECT total(CASE kind WHEN 'E' THEN qty ELSE -qty END) FROM temp.demo_move m WHERE m.line = l.n),
       last.price, last.price, l.valeur, l.avant, l.apres, l.empl, 'EUR',
       (l.apres / 100 + (l.avant / 100 - l.apres / 100) / 3) +
           (l.avant / 100 - (l.avant / 100 - l.apres / 100) / 3) / 10000.0,
       (SELECT max(day) FROM temp.demo_move m WHERE m.line = l.n) || '12:00:00'
FROM temp.demo_line l JOIN temp.demo_wine_id i ON i.k = l.wine
JOIN temp.demo_move last ON last.rowid = (SELECT max(rowid) FROM temp.demo_move m WHERE m.line = l.n AND kind = 'E')
ORDER BY l.n;

-- A movement carries its stock line's wine; Date is the day number counted from
-- 30 December 1899.
INSERT INTO Entree (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, Cnd_Id, Fou_Id, "QtéCnd",
                    "QtéCnt", PrixUn, PrixUE, PrixUV, DevOri, MntOri, Date, Dat1, Dat2, MvEMaj)
SELECT s.Cli_Id, s.Pay_Id, s.Ter_Id, s.Cat_Id, s.App_Id, s.Cru_Id, s.Mil_Id, s.Cnt_Id, 0,
       (SELECT Fou_Id FROM Fournisseur WHERE FouNom = m.who), 0, m.qty, m.price, m.price, m.price, 'EUR', 0,
       julianday(substr(m.day, 1, 4) || '-' || substr(m.day, 5, 2) || '-' || substr(m.day, 7, 2)) -
           julianday('1899-12-30'),
       m.day, substr(m.day, 1, 6), m.day || '10:00:00'
FROM temp.demo_move m JOIN Solde s ON s.Sol_Id = m.line WHERE m.kind = 'E' ORDER BY m.rowid;

INSERT INTO Sortie (MvS_Id, Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, Cnd_Id, "QtéCnd",
                    "QtéCnt", PrixUn, PrixUE, PrixUV, DevOri, MntOri, TSr_Id, Date, Dat1, Dat2, MvSMaj)
SELECT m.rowid, s.Cli_Id, s.Pay_Id, s.Ter_Id, s.Cat_Id, s.App_Id, s.Cru_Id, s.Mil_Id, s.Cnt_Id, 0, 0, m.qty,
       s.PrixUn, s.PrixUE, m.price, 'EUR', 0, (SELECT TSr_Id FROM TypSor WHERE TSrLib = m.who),
       julianday(substr(m.day, 1, 4) || '-' || substr(m.day, 5, 2) || '-' || substr(m.day, 7, 2)) -
           julianday('1899-12-30'),
       m.day, substr(m.day, 1, 6), m.day || '21:00:00'
FROM temp.demo_move m JOIN Solde s ON s.Sol_Id = m.line WHERE m.kind = 'S' ORDER BY m.rowid;

INSERT INTO CmtSor (Sor_Id, CSrtxt, CSrMaj)
SELECT m.rowid, m.note, m.day || '21:00:00' FROM temp.demo_move m WHERE m.kind = 'S' AND m.note IS NOT NULL
ORDER BY m.rowid;

-- A plain rack of 6 rows by 10 columns and a rack of the third fixed model (31 rows of 63
-- cells, staggered), as the rack wizard's first step leaves them: the tag, the header's
-- length and the header. The build gives them their cells as the wizard's next two steps
-- do (tools/finish_racks.cpp): every place of the plain rack, the places of the model's
-- cell file.
CREATE TEMP TABLE demo_rack (nom, model, staggered, lig, col);
INSERT INTO temp.demo_rack (nom, model, staggered, lig, col) VALUES
    ('Cellier', X'0100', X'0000', X'0600', X'0A00'),
    ('Armoire', X'0400', X'0100', X'1F00', X'3F00');

INSERT INTO Rng (Nom, Tab, Cli_Id, RngMaj)
SELECT r.nom,
       CAST(X'2326E9E7' || X'34000000'    -- tag, header length
            || CAST(printf('%-32s', r.nom) AS BLOB)
            || X'0100'                    -- phase 1
            || X'0000'                    -- row letters in upper case
            || r.staggered || r.model
            || X'0200' || X'0100'         -- rows lettered, columns numbered
            || r.lig || r.col             -- rows, columns
            || X'0000'                    -- first row not shifted
            || '0' || '0'                 -- not head to tail, rows lettered from the top
            AS BLOB),
       (SELECT Cli_Id FROM Client WHERE Nom = 'Martin'), '2024020110:00:00'
FROM temp.demo_rack r ORDER BY r.rowid;

INSERT INTO RDt (Lig, Col, CasHar, Sol_Id, Rng_Id, RDtMaj)
SELECT c.lig, c.col, '    ', c.line, (SELECT Rng_Id FROM Rng WHERE Nom = c.rack), '2026010110:00:00'
FROM temp.demo_cell c ORDER BY c.rowid;

INSERT INTO Deg (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id,
                 Check01, Check02, Check03, Check04, Check05, Check06, Check07, Check08, Check09, Check10,
                 Check11, Check12, Check13, Check14, Check15, Check16, Check17, Check18, Check19, Check20,
                 Check21, Check22, Check23, Check24, Check25, Check26, Check27, Check28, Check29, Check30,
                 Check31, Check32, Check33, Check34, Check35, Check36, Check37, Check38, Check39, Check40,
                 Check41, Check42, Check43, Check44, Check45, Check46, Check47, Check48, Check49, Check50,
                 Check51, Check52, Check53, Check54, Check55, Check56, Check57, Check58, Check59, Check60,
                 Check61, Check62, Check63, Check64, Check65, Check66, Check67, Check68, Check69, Check70,
                 DegMaj)
SELECT s.Cli_Id, s.Pay_Id, s.Ter_Id, s.Cat_Id, s.App_Id, s.Cru_Id, s.Mil_Id,
       -(instr(t.checks, ',01,') > 0), -(instr(t.checks, ',02,') > 0), -(instr(t.checks, ',03,') > 0),
       -(instr(t.checks, ',04,') > 0), -(instr(t.checks, ',05,') > 0), -(instr(t.checks, ',06,') > 0),
       -(instr(t.checks, ',07,') > 0), -(instr(t.checks, ',08,') > 0), -(instr(t.checks, ',09,') > 0),
       -(instr(t.checks, ',10,') > 0), -(instr(t.checks, ',11,') > 0), -(instr(t.checks, ',12,') > 0),
       -(instr(t.checks, ',13,') > 0), -(instr(t.checks, ',14,') > 0), -(instr(t.checks, ',15,') > 0),
       -(instr(t.checks, ',16,') > 0), -(instr(t.checks, ',17,') > 0), -(instr(t.checks, ',18,') > 0),
       -(instr(t.checks, ',19,') > 0), -(instr(t.checks, ',20,') > 0), -(instr(t.checks, ',21,') > 0),
       -(instr(t.checks, ',22,') > 0), -(instr(t.checks, ',23,') > 0), -(instr(t.checks, ',24,') > 0),
       -(instr(t.checks, ',25,') > 0), -(instr(t.checks, ',26,') > 0), -(instr(t.checks, ',27,') > 0),
       -(instr(t.checks, ',28,') > 0), -(instr(t.checks, ',29,') > 0), -(instr(t.checks, ',30,') > 0),
       -(instr(t.checks, ',31,') > 0), -(instr(t.checks, ',32,') > 0), -(instr(t.checks, ',33,') > 0),
       -(instr(t.checks, ',34,') > 0), -(instr(t.checks, ',35,') > 0), -(instr(t.checks, ',36,') > 0),
       -(instr(t.checks, ',37,') > 0), -(instr(t.checks, ',38,') > 0), -(instr(t.checks, ',39,') > 0),
       -(instr(t.checks, ',40,') > 0), -(instr(t.checks, ',41,') > 0), -(instr(t.checks, ',42,') > 0),
       -(instr(t.checks, ',43,') > 0), -(instr(t.checks, ',44,') > 0), -(instr(t.checks, ',45,') > 0),
       -(instr(t.checks, ',46,') > 0), -(instr(t.checks, ',47,') > 0), -(instr(t.checks, ',48,') > 0),
       -(instr(t.checks, ',49,') > 0), -(instr(t.checks, ',50,') > 0), -(instr(t.checks, ',51,') > 0),
       -(instr(t.checks, ',52,') > 0), -(instr(t.checks, ',53,') > 0), -(instr(t.checks, ',54,') > 0),
       -(instr(t.checks, ',55,') > 0), -(instr(t.checks, ',56,') > 0), -(instr(t.checks, ',57,') > 0),
       -(instr(t.checks, ',58,') > 0), -(instr(t.checks, ',59,') > 0), -(instr(t.checks, ',60,') > 0),
       -(instr(t.checks, ',61,') > 0), -(instr(t.checks, ',62,') > 0), -(instr(t.checks, ',63,') > 0),
       -(instr(t.checks, ',64,') > 0), -(instr(t.checks, ',65,') > 0), -(instr(t.checks, ',66,') > 0),
       -(instr(t.checks, ',67,') > 0), -(instr(t.checks, ',68,') > 0), -(instr(t.checks, ',69,') > 0),
       -(instr(t.checks, ',70,') > 0),
       t.stamp
FROM temp.demo_tasting t JOIN Solde s ON s.Sol_Id = t.line ORDER BY t.rowid;

INSERT INTO Cmnt (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, ComLib, ComMaj)
SELECT s.Pay_Id, s.Ter_Id, s.Cat_Id, s.App_Id, s.Cru_Id, s.Mil_Id, n.txt, '2026050112:00:00'
FROM temp.demo_note n JOIN Solde s ON s.Sol_Id = n.line ORDER BY n.rowid;

-- datafile() reads a file of the data folder at build time.
INSERT INTO Etiquet (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, EtiImg, EtiMaj)
SELECT s.Pay_Id, s.Ter_Id, s.Cat_Id, s.App_Id, s.Cru_Id, s.Mil_Id, datafile(l.file), '2026050112:00:00'
FROM temp.demo_label l JOIN Solde s ON s.Sol_Id = l.line ORDER BY l.rowid;

DROP VIEW temp.demo_wine_id;
DROP VIEW temp.demo_place;
DROP TABLE temp.demo_supplier;
DROP TABLE temp.demo_wine;
DROP TABLE temp.demo_grape;
DROP TABLE temp.demo_line;
DROP TABLE temp.demo_move;
DROP TABLE temp.demo_cell;
DROP TABLE temp.demo_rack;
DROP TABLE temp.demo_tasting;
DROP TABLE temp.demo_note;
DROP TABLE temp.demo_label;
